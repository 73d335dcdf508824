/*
 * Keeps one printer for the whole application and prints or previews reports. Both report paths
 * first make the whole paper the page, then ask `vorbereiten` for pages that fit the paper height
 * and pass them to BerichtZeichnen. The printer is created on first use and needs an existing
 * application object.
 */
#include "Drucker.h"

#include <QAction>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>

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
    // Found by name among the direct children. The cast below is unchecked, so no other direct
    // child of the application may carry this name.
    QObject* o = app->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
    auto* halter = static_cast<DruckerHalter*>(o);
    if (!halter) {
        halter = new DruckerHalter;
        // The application now owns the holder and deletes it, printer included, in its own
        // destruction.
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

namespace {

// A printer whose painting origin is the paper's top-left corner.
void GanzeSeite(QPrinter& drucker, const QString& titel) {
    // Without full page the origin would be the corner of the printable area, shifting the report
    // by the printer's margins.
    drucker.setFullPage(true);
    drucker.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    drucker.setDocName(titel);
}

} // namespace

void BerichtDrucken(QPrinter& drucker, const QString& titel, const TBerichtVorbereiten& vorbereiten,
                    const TBerichtRaender& raender) {
    GanzeSeite(drucker, titel);
    BerichtZeichnen(vorbereiten(SeitenHoehe(drucker)), drucker, raender);
}

void BerichtVorschau(QWidget* parent, const QString& name, const QString& titel, const QString& pdfText,
                     const TBerichtVorbereiten& vorbereiten, const TBerichtRaender& raender,
                     const std::function<void(QWidget* vorschau)>& pdf) {
    QPrinter& drucker = ProgrammDrucker();
    GanzeSeite(drucker, titel);
    QPrintPreviewDialog vorschau(&drucker, parent);
    vorschau.setObjectName(name);
    vorschau.setWindowTitle(titel);
    // Runs again for each paint request of the preview. Capturing by reference holds because
    // exec() below blocks until the dialog closes, while the arguments are still alive.
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau, [&](QPrinter* ziel) {
        // The page setup of the preview may have chosen another paper: the pages follow its height.
        BerichtZeichnen(vorbereiten(SeitenHoehe(*ziel)), *ziel, raender);
    });
    // The button joins the preview's own toolbar; if none is found, the preview opens without it.
    if (QToolBar* leiste = vorschau.findChild<QToolBar*>()) {
        leiste->addSeparator();
        QAction* aktion =
            leiste->addAction(vorschau.style()->standardIcon(QStyle::SP_DialogSaveButton), pdfText);
        aktion->setObjectName(QStringLiteral("PdfSpeichern"));
        QObject::connect(aktion, &QAction::triggered, &vorschau, [&] { pdf(&vorschau); });
    }
    vorschau.exec();
}
