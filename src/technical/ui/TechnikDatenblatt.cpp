// The technical-data window's snapshot for the data sheet: what the window shows, with the pages
// of the printed sections brought up to date first.
#include "Technik.h"

#include "DM.h"
#include "DatenblattQuelle.h"
#include "Defs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>

namespace {

// The pages of the window that the sections print, in the order they are refreshed: the
// performance table before the diagram, which then shows the operating point again.
const std::pair<int, const char*> kAuffrischen[] = {
    {kTabelleLeistungsdaten, "TabSheet7"}, {kTechnischeDaten, "TabSheet2"}, {kEinsatzgrenzen, "TabSheet3"},
    {kLieferumfang, "TabSheet6"},          {kZubehoer, "TabSheet5"},        {kMasse, "TabSheet4"},
    {kProduktfoto, "TabSheet1"},
};

} // namespace

TDatenblattQuelle TechnikDatenblattQuelle(TFrmTechnik* fenster,
                                          const std::array<bool, kDatenblattAbschnitte>& abschnitte) {
    const TTechnikFenster& z = fenster->Zustand();
    // Inputs of one operating point with the results of another must never be printed.
    if (!z.Gueltig)
        throw SelkonError(
            QCoreApplication::translate("TFrmKunde", "Das Datenblatt kann nicht gedruckt werden: %1")
                .arg(z.Meldung));
    const QWidget* gezeigt = fenster->PageControl1->currentWidget();
    const QByteArray vorher = gezeigt ? gezeigt->objectName().toLatin1() : QByteArray("TabSheet2");
    for (const auto& [nr, seite] : kAuffrischen) {
        if (!abschnitte[static_cast<std::size_t>(nr - 1)] || !z.F(QLatin1String(seite)).sichtbar) continue;
        fenster->SeiteZeigen(seite);
        if (nr == kEinsatzgrenzen && fenster->Haken.DiagrammZeichnen) fenster->Haken.DiagrammZeichnen();
        const auto it = fenster->Haken.SeiteFuellen.find(QLatin1String(seite));
        if (it != fenster->Haken.SeiteFuellen.end() && it->second) it->second();
    }
    fenster->SeiteZeigen(vorher.constData());

    // Every text of the sheet in the font the window shows its language in.
    QStringList schrift;
    if (const auto* motor = fenster->findChild<QLabel*>(QStringLiteral("MotorComboText")))
        schrift = motor->font().families();
    TDataModule1& dm = *fenster->Daten();
    TDatenblattQuelle q = DatenblattQuelleBauen(dm, fenster->Zustand(),
                                                BeschreibungsModelleHolen(dm, z.AktArtikelID, SprachCode),
                                                SprachCode, TechnikBeschriftung, schrift);
    for (const auto& haken : fenster->Haken.Datenblatt)
        if (haken) haken(q);
    return q;
}
