#include "SelkonApp.h"

#include "Defs.h"

#include <QMessageBox>

TSelkonApp::TSelkonApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Ostrel - Auswahlprogramm"));
    setApplicationDisplayName(QStringLiteral("Ostrel - Auswahlprogramm"));
}

void FehlerZeigen(const QString& meldung) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), meldung);
}

bool TSelkonApp::notify(QObject* empfaenger, QEvent* e) {
    try {
        return QApplication::notify(empfaenger, e);
    } catch (const SelkonError& f) {
        FehlerZeigen(f.message());
    } catch (const std::exception& f) {
        FehlerZeigen(QString::fromLocal8Bit(f.what()));
    }
    return false;
}
