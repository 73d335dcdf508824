/*
 * Shows the search result in a print preview and offers saving it as a PDF from there. The preview
 * gets two callbacks, one that lays out the report for a given height and one that asks for a file
 * name and writes the PDF.
 */
#include "SuchDruck.h"

#include "Defs.h"
#include "Drucker.h"
#include "SuchBericht.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

// Translation context of this file's texts.
class SuchDruck {
    Q_DECLARE_TR_FUNCTIONS(SuchDruck)
};

} // namespace

void SuchergebnisDrucken(QWidget* parent, const QStringList& kopf, const std::vector<QStringList>& zeilen,
                         const QString& seiteText, const QStringList& suche) {
    // The report is built anew at each call. Both callbacks refer to this function's parameters,
    // so they must not be used after it returns.
    const auto vorbereiten = [&](double hoehe) {
        TSuchBericht bericht(kopf, zeilen, seiteText, suche);
        return bericht.Vorbereiten(hoehe);
    };
    const auto pdf = [&](QWidget* vorschau) {
        QString ordner = DokVerz;
        if (ordner.isEmpty()) ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QString datei =
            QFileDialog::getSaveFileName(vorschau, SuchDruck::tr("Als PDF speichern"),
                                         PfadVerbinden(ordner, SuchDruck::tr("Suchergebnis") + ".pdf"),
                                         SuchDruck::tr("PDF-Dateien (*.pdf)"));
        if (datei.isEmpty()) return;
        // Only a name without a suffix gets one: "liste" becomes "liste.pdf", "liste.txt" stays.
        if (QFileInfo(datei).suffix().isEmpty()) datei += QStringLiteral(".pdf");
        QString fehler;
        if (!SuchergebnisPdf(datei, kopf, zeilen, seiteText, &fehler, suche))
            QMessageBox::critical(vorschau, SuchDruck::tr("Als PDF speichern"), fehler);
    };
    // The window's title names the result list; the printed document's name too.
    BerichtVorschau(parent, QStringLiteral("SuchDruckVorschau"), SuchDruck::tr("Suchergebnis drucken"),
                    SuchDruck::tr("Als PDF speichern"), vorbereiten, TSuchBericht::kRaender, pdf);
}
