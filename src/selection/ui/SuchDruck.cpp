#include "SuchDruck.h"

#include "Defs.h"
#include "Drucker.h"
#include "SuchBericht.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>

namespace {

// Translation context of this file's texts.
class SuchDruck {
    Q_DECLARE_TR_FUNCTIONS(SuchDruck)
};

} // namespace

void SuchergebnisDrucken(QWidget* parent, const QStringList& kopf, const std::vector<QStringList>& zeilen,
                         const QString& seiteText, const QStringList& suche) {
    // The report places its bands in its own margins on the paper the user chose.
    QPrinter& drucker = ProgrammDrucker();
    drucker.setFullPage(true);
    drucker.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    drucker.setDocName(SuchDruck::tr("Suchergebnis"));

    QPrintPreviewDialog vorschau(&drucker, parent);
    vorschau.setObjectName(QStringLiteral("SuchDruckVorschau"));
    vorschau.setWindowTitle(SuchDruck::tr("Suchergebnis drucken"));
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau, [&](QPrinter* ziel) {
        // The page setup of the preview may have chosen another paper: the pages follow its height.
        TSuchBericht bericht(kopf, zeilen, seiteText, suche);
        BerichtZeichnen(bericht.Vorbereiten(SeitenHoehe(*ziel)), *ziel, TSuchBericht::kRaender);
    });

    if (QToolBar* leiste = vorschau.findChild<QToolBar*>()) {
        leiste->addSeparator();
        QAction* pdf = leiste->addAction(vorschau.style()->standardIcon(QStyle::SP_DialogSaveButton),
                                         SuchDruck::tr("Als PDF speichern"));
        pdf->setObjectName(QStringLiteral("PdfSpeichern"));
        QObject::connect(pdf, &QAction::triggered, &vorschau, [&] {
            QString ordner = DokVerz;
            if (ordner.isEmpty())
                ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            QString datei =
                QFileDialog::getSaveFileName(&vorschau, SuchDruck::tr("Als PDF speichern"),
                                             PfadVerbinden(ordner, SuchDruck::tr("Suchergebnis") + ".pdf"),
                                             SuchDruck::tr("PDF-Dateien (*.pdf)"));
            if (datei.isEmpty()) return;
            if (QFileInfo(datei).suffix().isEmpty()) datei += QStringLiteral(".pdf");
            QString fehler;
            if (!SuchergebnisPdf(datei, kopf, zeilen, seiteText, &fehler, suche))
                QMessageBox::critical(&vorschau, SuchDruck::tr("Als PDF speichern"), fehler);
        });
    }
    vorschau.exec();
}
