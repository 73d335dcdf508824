/*
 * Passes events to Qt's dispatcher and turns a std::exception that escapes it into an error box,
 * reporting that event as not handled.
 */
#include "SelkonApp.h"

#include "Defs.h"

TSelkonApp::TSelkonApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Ostrel - Auswahlprogramm"));
    setApplicationDisplayName(QStringLiteral("Ostrel - Auswahlprogramm"));
}

bool TSelkonApp::notify(QObject* empfaenger, QEvent* e) {
    try {
        return QApplication::notify(empfaenger, e);
    } catch (const std::exception& f) {
        FehlerZeigen(FehlerText(f));
    }
    return false;
}
