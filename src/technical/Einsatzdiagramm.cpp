#include "Einsatzdiagramm.h"

#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "EinsatzChart.h"
#include "OCHART.h"
#include "TechnikRechnen.h"
#include "TechnikSeite.h"

namespace {

std::optional<double> Zahl(const QString& text) {
    double w = 0;
    if (!ZahlLesen(TausenderEntfernen(text), &w)) return std::nullopt;
    return w;
}

// Room between a cross the diagram must show and the end of an axis, K.
constexpr double kKreuzRand = 2;

bool Fahrenheit(const TEinheiten& e) {
    return e.CommittedTemperatureIndex() == 1;
}

// Draws the loaded chart with the operating point as its cross (none when the fields hold no
// numbers): the colour under the cross, NoColour when there was none to look at.
int MitPunktZeichnen(const TTechnikFenster& f, TOChart& chart) {
    if (const auto p = DiagrammPunkt(f)) return EinsatzPunktFarbe(chart, p->first, p->second);
    chart.SetCrossCount(2, 0);
    chart.Draw();
    return TOChart::NoColour;
}

} // namespace

bool DiagrammLaden(TDataModule1& dm, const TEinheiten& e, const TTechnikFenster& f, TOChart& chart) {
    if (f.AktArtikelID == 0) return false;
    try {
        PunktPositionieren(dm, f.AktArtikelID, f.F("KMListbox").text);
    } catch (const SelkonError&) {
        return false; // the upper part says why
    }
    const EnvelopeResult g = EnvelopeBounds(dm);
    const bool fahrenheit = Fahrenheit(e);
    EinsatzgrenzenLaden(chart, dm, g, fahrenheit);
    // The axes show every cross the user can set: the fields take t0 and tc up to 5 K beyond the
    // bounds, and a condensing unit's balanced tc may lie further out still. Each with room for
    // the whole cross.
    const auto anzeige = [&](double c) { return fahrenheit ? CelsiusToFahrenheit(c) : c; };
    const double rand = fahrenheit ? kKreuzRand * 1.8 : kKreuzRand;
    if (g.T0Min <= g.T0Max && g.TcMin <= g.TcMax) {
        AchsenAufnehmen(chart, anzeige(g.T0Min - 5), anzeige(g.TcMin - 5), rand);
        AchsenAufnehmen(chart, anzeige(g.T0Max + 5), anzeige(g.TcMax + 5), rand);
    }
    if (const auto p = DiagrammPunkt(f)) AchsenAufnehmen(chart, p->first, p->second, rand);
    return true;
}

std::optional<std::pair<double, double>> DiagrammPunkt(const TTechnikFenster& f) {
    const auto t0 = Zahl(f.F("t0").text);
    const auto tc = Zahl(f.F(f.F("tcle").sichtbar ? "tcle" : "tc").text);
    if (!t0 || !tc) return std::nullopt;
    return std::make_pair(*t0, *tc);
}

bool DiagrammZeichnen(TDataModule1& dm, const TEinheiten& e, TTechnikFenster& f, TOChart& chart) {
    if (!DiagrammLaden(dm, e, f, chart)) return false;
    const int farbe = MitPunktZeichnen(f, chart);
    // Notes belong to a point the upper part could compute.
    if (f.Gueltig) DiagrammHinweise(f, farbe);
    return true;
}

void DiagrammHinweise(TTechnikFenster& f, int farbe) {
    const bool innen2 = farbe == TOChart::FillColour2;
    const bool innen1 = farbe == TOChart::FillColour1;
    const bool rand = farbe == TOChart::PureBlue;
    const bool andere = f.F("anwendt01").sichtbar || f.F("anwendt02").sichtbar || f.F("anwendtc1").sichtbar ||
                        f.F("anwendtc2").sichtbar || f.F("Label25").sichtbar;
    if (!andere && !innen2 && !innen1 && !rand) f.F("Label25").sichtbar = true;
    if (innen1) {
        f.F("Label25").sichtbar = false;
        f.F("Label26").sichtbar = true;
    }
}

QString LegendeOhneSterne(QString text) {
    for (qsizetype i = std::max<qsizetype>(0, text.size() - 2); i < text.size(); ++i)
        if (text[i] == QLatin1Char('*')) text[i] = QLatin1Char(' ');
    return text;
}

std::array<std::optional<QString>, 3> LegendenHolen(TDataModule1& dm, const QString& sprachCode) {
    std::array<std::optional<QString>, 3> r;
    if (dm.TBLeistung.IsEmpty()) return r;
    TTable& legenden = dm.Oeffnen(dm.TBLegenden);
    const QString feld = sprachCode.compare(QLatin1String("En"), Qt::CaseInsensitive) == 0
                             ? QStringLiteral("Wert")
                             : QStringLiteral("Wert_") + sprachCode;
    for (int i = 0; i < 3; ++i) {
        const QString id = QStringLiteral("LegendTextID") + QString::number(i + 1);
        if (dm.TBLeistung.FeldIndex(id) < 0 || dm.TBLeistung.IsNull(id)) continue;
        if (!legenden.Locate({dm.TBLeistung.AsInteger(id)})) continue;
        r[static_cast<std::size_t>(i)] =
            legenden.FeldIndex(feld) < 0 ? QString() : LegendeOhneSterne(legenden.AsString(feld));
    }
    return r;
}

QImage DiagrammDruckbild(TDataModule1& dm, const TEinheiten& e, const TTechnikFenster& f, int scale) {
    TOChart chart(kDiagrammBreite, kDiagrammHoehe);
    chart.SetScale(static_cast<quint16>(std::clamp(scale, 1, TOChart::MaxScale)));
    if (!DiagrammLaden(dm, e, f, chart)) return {};
    MitPunktZeichnen(f, chart);
    return chart.Druckbild();
}
