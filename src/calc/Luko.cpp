#include "Luko.h"

#include "Defs.h"
#include "Leistung.h"
#include "Motor.h"
#include "Teilen.h"
#include "Zugriff.h"

#include <cmath>

namespace {

// Ashrae designation of the refrigerant with this ID (TBKMittel), empty when there is none. The
// tables hold at most six characters, the length the selection compares refrigerant names in.
QString KaeltemittelText(TDataModule1& dm, int id) {
    if (!dm.TBKMittel.Locate({id})) return {};
    return dm.TBKMittel.AsString(QStringLiteral("Ashrae")).left(6);
}

// Puts the condenser capacity table back under its master however the walk ends.
struct WiederAnhaengen {
    TDataModule1& dm;
    ~WiederAnhaengen() {
        dm.TBLukoLeistung.SetMaster(&dm.TBLukoArtikel, QStringLiteral("LuftkondensatorID"));
    }
};

// Restores filter and current record of an article cursor however the walk ends.
struct CursorMerken {
    TTable& t;
    QString filter;
    int id;
    explicit CursorMerken(TTable& tabelle)
        : t(tabelle), filter(tabelle.Filter()),
          id(tabelle.IsEmpty() ? -1 : tabelle.AsInteger(QStringLiteral("ID"))) {}
    ~CursorMerken() {
        try {
            if (t.Filter() != filter) t.SetFilter(filter);
            if (id >= 0) t.Locate({id});
        } catch (const SelkonError&) {
            // The filter was valid when it was saved; nothing sensible is left to do here.
        }
    }
};

} // namespace

void KondErstellen(TDataModule1& dm) {
    TTable& ll = dm.TBLukoLeistung;
    WiederAnhaengen anhaengen{dm};
    ll.SetMaster(nullptr, {});
    dm.Oeffnen(ll);
    dm.Oeffnen(dm.TBLukos);
    dm.Oeffnen(dm.TBKMittel);
    dm.Kondensatoren.clear();
    for (ll.First(); !ll.Eof() && static_cast<int>(dm.Kondensatoren.size()) < kMaxKondensatoren; ll.Next()) {
        KondRec e;
        e.kondensatorID = ll.AsInteger(QStringLiteral("LuftkondensatorID"));
        e.schluessel = QString::number(e.kondensatorID);
        e.kaeltemittel = KaeltemittelText(dm, ll.AsInteger(QStringLiteral("KaeltemittelID")));
        for (int i = 0; i < 4; ++i)
            e.K[i] = ll.AsFloat(QStringLiteral("KondensLeistung") + QString::number(i + 1));
        dm.Kondensatoren.push_back(e);
    }
}

void AggErstellen(TDataModule1& dm) {
    TTable& artikel = dm.TBArtikel;
    dm.Oeffnen(artikel);
    dm.Oeffnen(dm.STBArtikel);
    dm.Oeffnen(dm.TBLukos);
    dm.Oeffnen(dm.TBLukoArtikel);
    dm.Oeffnen(dm.TBLukoLeistung);
    dm.Oeffnen(dm.TBKMittel);
    CursorMerken artikelMerken(artikel);
    CursorMerken verdichterMerken(dm.STBArtikel);
    // Every article is looked at, whatever the browser filtered; units are those with a base article.
    artikel.SetFilter({});
    dm.Aggregate.clear();
    for (artikel.First(); !artikel.Eof(); artikel.Next()) {
        const QString basis = artikel.AsString(QStringLiteral("Basisartikel")).trimmed();
        if (basis.isEmpty() || basis == QLatin1String("0")) continue;
        aggrec vorlage;
        vorlage.artikelID = artikel.AsInteger(QStringLiteral("ID"));
        const QString bezeichnung = artikel.AsString(QStringLiteral("Bezeichnung1"));
        bool ok = false;
        const int basisID = basis.toInt(&ok);
        if (ok && dm.STBArtikel.Locate({basisID})) {
            vorlage.verdichter = dm.STBArtikel.AsString(QStringLiteral("Bezeichnung1")).left(20);
            vorlage.verdichterID = basisID;
        }
        TTable& links = dm.TBLukoArtikel;
        for (links.First(); !links.Eof(); links.Next()) {
            const QString schluessel = QString::number(links.AsInteger(QStringLiteral("LuftkondensatorID")));
            TTable& ll = dm.TBLukoLeistung;
            for (ll.First(); !ll.Eof(); ll.Next()) {
                if (static_cast<int>(dm.Aggregate.size()) >= kMaxAggregate) return;
                aggrec e = vorlage;
                e.schluessel = schluessel;
                e.kaeltemittelID = ll.AsInteger(QStringLiteral("KaeltemittelID"));
                e.kaeltemittel = KaeltemittelText(dm, e.kaeltemittelID);
                // The HFC mark "X" goes into the first name for every refrigerant except R22 and
                // R717, and into the second name only for those two.
                const QString r = e.kaeltemittel.toUpper();
                const bool r22r717 = r == QLatin1String("R22") || r == QLatin1String("R717");
                e.name = (r22r717 ? bezeichnung : XEinfuegen(bezeichnung)).left(20);
                e.name2 = r22r717 ? XEinfuegen(bezeichnung) : bezeichnung;
                dm.Aggregate.push_back(e);
            }
        }
    }
}

const KondRec& KondensatorHolen(const TDataModule1& dm, int nr) {
    if (nr < 1 || nr > static_cast<int>(dm.Kondensatoren.size()))
        throw SelkonError(QStringLiteral("There is no condenser entry %1 (the condenser table holds %2)")
                              .arg(nr)
                              .arg(dm.Kondensatoren.size()));
    return dm.Kondensatoren[static_cast<std::size_t>(nr - 1)];
}

double CondenserCapacity(const KondRec& k, double tc, double tle, double frequency) {
    double q = k.K[0] + k.K[1] * tc + k.K[2] * tle + k.K[3] * tc * tle;
    if (frequency != 50) q *= 1 + 0.005 * (frequency - 50);
    return q;
}

HeatRejection CalcHeatRejection(const Verdichterdaten& v, double t0, double tc, double frequency) {
    HeatRejection w;
    w.Q0 = CalcCapacity(v, t0, tc, 1450, frequency);
    w.PowerInput = CalcPowerInput(v, t0, tc, 1450, frequency);
    // Kind 3 compressors are cooled by the ambient air, which carries part of the motor heat
    // away before it reaches the condenser.
    const double k = v.produktArt == 3 ? 0.8 : 1.0;
    w.QH = w.Q0 + k * w.PowerInput;
    return w;
}

HeatRejection CalcHeatRejection(TDataModule1& dm, double t0, double tc, double frequency) {
    return CalcHeatRejection(VerdichterdatenLesen(dm), t0, tc, frequency);
}

BalancePoint CalcBalancePoint(TDataModule1& dm, const KondRec& kondensator, double t0, double tle,
                              double frequency) {
    constexpr double h = 0.001;
    BalancePoint r;
    const Verdichterdaten v = VerdichterdatenLesen(dm);
    HeatRejection w;
    auto delta = [&](double tc) {
        w = CalcHeatRejection(v, t0, tc, frequency);
        return w.QH - CondenserCapacity(kondensator, tc, tle, frequency);
    };
    double x = tle + 5;
    double tc = x;
    int n = 0;
    do {
        ++n;
        tc = x;
        const double d1 = delta(tc);
        const double d2 = delta(tc + h);
        x = x + Teilen(d1, (d1 - d2) / h, "the balance point (compressor and condenser curves run parallel)");
        if (!std::isfinite(x))
            throw SelkonError(QStringLiteral("The balance point iteration left the finite numbers"));
    } while (!(std::fabs(x - tc) < 0.005 || n > 1000));
    r.Tc = x;
    r.Q0 = w.Q0;
    r.PowerInput = w.PowerInput;
    r.Iterations = n;
    r.Current = CalcCurrent(v, t0, x, 1450, frequency);
    return r;
}
