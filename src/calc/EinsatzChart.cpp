#include "EinsatzChart.h"

#include "DM.h"
#include "Einheiten.h"
#include "OCHART.h"
#include "Zugriff.h"

#include <QByteArray>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

double Anzeige(double celsius, bool fahrenheit) {
    return fahrenheit ? CelsiusToFahrenheit(celsius) : celsius;
}

double Zehner(double v) {
    return 10 * std::nearbyint(v / 10); // the default rounding mode: halves to even
}

// Moves `ende` out by steps of 10 until `wert` lies on its side (ende <= wert for a lower end).
double Hinaus(double ende, double wert, bool unten) {
    if (!std::isfinite(ende) || !std::isfinite(wert)) return ende;
    const double abstand = unten ? ende - wert : wert - ende;
    if (abstand <= 0) return ende;
    const double schritte = std::ceil(abstand / 10);
    return unten ? ende - 10 * schritte : ende + 10 * schritte;
}

} // namespace

TChartAchsen EinsatzAchsen(const EnvelopeResult& g, bool fahrenheit) {
    return {Zehner(Anzeige(g.T0Min - 4, fahrenheit)), Zehner(Anzeige(g.T0Max + 5, fahrenheit)),
            Zehner(Anzeige(g.TcMin - 5, fahrenheit)), Zehner(Anzeige(g.TcMax + 5, fahrenheit))};
}

void EinsatzgrenzenLaden(TOChart& chart, const KoordRec polygone[3], const EnvelopeResult& grenzen,
                         bool fahrenheit) {
    TChartAchsen a = EinsatzAchsen(grenzen, fahrenheit);
    for (int g = 1; g <= 3; ++g) {
        const KoordRec& p = polygone[g - 1];
        for (int i = 1; i <= p.count; ++i)
            chart.SetPoint(g, i, Anzeige(p.to[i], fahrenheit), Anzeige(p.tc[i], fahrenheit));
        chart.SetPointCount(g, p.count);
        if (!chart.Umriss(g)) continue;
        // The points as the chart stores them, so that the comparison is the chart's own.
        for (int i = 1; i <= p.count; ++i) {
            a.XMin = Hinaus(a.XMin, chart.PointX(g, i), true);
            a.XMax = Hinaus(a.XMax, chart.PointX(g, i), false);
            a.YMin = Hinaus(a.YMin, chart.PointY(g, i), true);
            a.YMax = Hinaus(a.YMax, chart.PointY(g, i), false);
        }
    }
    chart.SetNoGraphs(3);
    chart.SetXMin(a.XMin);
    chart.SetXMax(a.XMax);
    chart.SetYMin(a.YMin);
    chart.SetYMax(a.YMax);
}

void AchsenAufnehmen(TOChart& chart, double x, double y, double rand) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    // The chart decides on the point as it stores it, a 32-bit float.
    const double fx = static_cast<float>(x), fy = static_cast<float>(y);
    chart.SetXMin(Hinaus(chart.XMin(), fx - rand, true));
    chart.SetXMax(Hinaus(chart.XMax(), fx + rand, false));
    chart.SetYMin(Hinaus(chart.YMin(), fy - rand, true));
    chart.SetYMax(Hinaus(chart.YMax(), fy + rand, false));
}

void EinsatzgrenzenLaden(TOChart& chart, const TDataModule1& dm, const EnvelopeResult& grenzen,
                         bool fahrenheit) {
    const KoordRec polygone[3] = {KoordinatenHolen(dm.TBLeistung, 3), KoordinatenHolen(dm.TBLeistung, 2),
                                  KoordinatenHolen(dm.TBLeistung, 1)};
    EinsatzgrenzenLaden(chart, polygone, grenzen, fahrenheit);
}

int EinsatzPunktFarbe(TOChart& chart, double t0, double tc) {
    chart.SetCross(2, 1, t0, tc);
    chart.SetCrossCount(2, 1);
    chart.Draw();
    return chart.KreuzGeprobt() ? chart.FarbeKreuz() : TOChart::NoColour;
}

namespace {

// Everything of the chart's model that a drawing reads, as bytes.
QByteArray ModellSchluessel(const TOChart& chart) {
    QByteArray k;
    k.reserve(512);
    auto add = [&k](const auto& v) { k.append(reinterpret_cast<const char*>(&v), sizeof v); };
    add(chart.Width());
    add(chart.Height());
    add(chart.Scale());
    add(chart.ProbeOnly());
    add(chart.XMin());
    add(chart.XMax());
    add(chart.YMin());
    add(chart.YMax());
    add(chart.XStep());
    add(chart.YStep());
    const int graphen = std::clamp(int(chart.NoGraphs()), 0, int(TOChart::MaxGraphs));
    add(graphen);
    for (int g = 1; g <= graphen; ++g) {
        const int punkte = std::clamp(chart.PointCount(g), 0, int(TOChart::MaxPoints));
        const int kreuze = std::clamp(chart.CrossCount(g), 0, int(TOChart::MaxPoints));
        add(punkte);
        add(kreuze);
        for (int i = 1; i <= punkte; ++i) {
            add(chart.PointX(g, i));
            add(chart.PointY(g, i));
        }
        for (int i = 1; i <= kreuze; ++i) {
            add(chart.CrossX(g, i));
            add(chart.CrossY(g, i));
        }
    }
    return k;
}

} // namespace

int EinsatzPunktFarbeGemerkt(TOChart& chart, double t0, double tc) {
    QHash<QByteArray, int>& gemerkt = chart.ProbeAntworten();
    chart.SetCross(2, 1, t0, tc);
    chart.SetCrossCount(2, 1);
    const QByteArray schluessel = ModellSchluessel(chart);
    if (const auto it = gemerkt.constFind(schluessel); it != gemerkt.constEnd()) return it.value();
    const int farbe = EinsatzPunktFarbe(chart, t0, tc);
    // A bound on the memory: the envelopes of a catalogue are far fewer.
    if (gemerkt.size() >= 20000) gemerkt.clear();
    gemerkt.insert(schluessel, farbe);
    return farbe;
}

TEinsatzProbe::TEinsatzProbe(TOChart& chart) : chart_(chart) {
    // What a drawing holds when it probes graph 2's cross: graphs 1 and 2 with their fills, and no
    // cross of graph 1 (the envelope charts never set one).
    chart_.SetCrossCount(1, 0);
    chart_.SetCrossCount(2, 0);
    chart_.SetNoGraphs(2);
    const bool nurProbe = chart_.ProbeOnly();
    chart_.SetProbeOnly(false);
    chart_.Draw();
    chart_.SetProbeOnly(nurProbe);
    chart_.SetNoGraphs(3);
}

int TEinsatzProbe::Farbe(double t0, double tc) const {
    // The chart stores a cross as 32-bit floats and decides on those.
    const double x = static_cast<float>(t0), y = static_cast<float>(tc);
    if (!(chart_.XMin() <= x && x <= chart_.XMax() && chart_.YMin() <= y && y <= chart_.YMax()))
        return TOChart::NoColour;
    return TOChart::PixelColour(chart_.PlotRaster(), chart_.PixelX(x), chart_.PixelY(y));
}

bool EinsatzFarbeInnen(int farbe) {
    return farbe == TOChart::FillColour1 || farbe == TOChart::FillColour2 || farbe == TOChart::PureBlue;
}
