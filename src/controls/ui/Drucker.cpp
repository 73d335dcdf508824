#include "Drucker.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace {

const char* const kName = "ProgrammDrucker";

// Holds the printer as a child of the application object: no global, and a new application (as
// in tests) starts with a new printer.
class DruckerHalter : public QObject {
public:
    DruckerHalter() : drucker(QPrinter::HighResolution) {
        setObjectName(QLatin1String(kName));
        drucker.setPageSize(QPageSize(QPageSize::A4));
    }
    QPrinter drucker;
};

} // namespace

QPrinter& ProgrammDrucker() {
    QCoreApplication* app = QCoreApplication::instance();
    Q_ASSERT(app);
    QObject* o = app->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
    auto* halter = static_cast<DruckerHalter*>(o);
    if (!halter) {
        halter = new DruckerHalter;
        halter->setParent(app);
    }
    return halter->drucker;
}

bool DruckerAuswaehlen(QWidget* parent, const QString& titel) {
    QPrintDialog d(&ProgrammDrucker(), parent);
    d.setObjectName(QStringLiteral("Druckerauswahl"));
    if (!titel.isEmpty()) d.setWindowTitle(titel);
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    return d.exec() == QDialog::Accepted;
}
