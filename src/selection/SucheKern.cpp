#include "SucheKern.h"

#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "EinsatzChart.h"
#include "Einsatzgrenzen.h"
#include "ILKStoffNeu.h"
#include "Leistung.h"
#include "Luko.h"
#include "Motor.h"
#include "OCHART.h"
#include "Zugriff.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>

namespace {

const QString kAshrae = QStringLiteral("Ashrae");

struct FlagName {
    const char* name;
    bool TFamilien::*flag;
};
constexpr FlagName kFlags[] = {
    {"RBCW", &TFamilien::RBCW},     {"RBQM", &TFamilien::RBQM},
    {"RBQN", &TFamilien::RBQN},     {"RB84", &TFamilien::RB84},
    {"rbQNW", &TFamilien::rbQNW},   {"RBUQM", &TFamilien::RBUQM},
    {"RBUQN", &TFamilien::RBUQN},   {"RBJ", &TFamilien::RBJ},
    {"RBW", &TFamilien::RBW},       {"RBWY", &TFamilien::RBWY},
    {"RBJRX", &TFamilien::RBJRX},   {"RBVQML", &TFamilien::RBVQML},
    {"RBVQNL", &TFamilien::RBVQNL}, {"RBVQMR", &TFamilien::RBVQMR},
    {"RBVQNR", &TFamilien::RBVQNR}, {"verbundtoo", &TFamilien::verbundtoo},
};

// Two decimals as the list shows them.
double AufHundertstel(double x) {
    const double r = QString::number(x, 'f', 2).toDouble();
    return std::isfinite(r) ? r : 0.0;
}

double Anzeigetemperatur(double celsius, bool fahrenheit) {
    return fahrenheit ? CelsiusToFahrenheit(celsius) : celsius;
}

bool Fahrenheit(const TEinheiten& e) {
    return e.CommittedTemperatureIndex() == 1;
}

// The list entries as the engines compare them: normalised, at most six characters.
void ListeNormieren(QStringList& liste) {
    for (QString& e : liste)
        e = NameNormieren(e).left(6);
}

bool InListe(const QStringList& liste, const QString& normiert) {
    if (normiert.isEmpty()) return false;
    for (const QString& e : liste)
        if (e.contains(normiert)) return true;
    return false;
}

// Fixed columns of a result line: designation and refrigerant in 25 characters, the two
// temperatures, the speed and the capacity in the display units; at most 60 characters.
QString Zeile(const TEinheiten& anzeige, const QString& name, const QString& kaeltemittel, double t0,
              double tc, double drehzahl, double q0) {
    QString z = (name.leftJustified(18, QLatin1Char(' '), true) + kaeltemittel)
                    .leftJustified(25, QLatin1Char(' '), true);
    z += ZahlFormatieren(5, 0, Anzeigetemperatur(t0, Fahrenheit(anzeige)));
    z += ZahlFormatieren(5, 0, Anzeigetemperatur(tc, Fahrenheit(anzeige)));
    z += ZahlFormatieren(6, 0, drehzahl);
    z += ZahlFormatieren(10, 2, anzeige.CapacityFromKW(q0));
    return z.left(60);
}

// Compressor pass: may the article of product kind `art` (group `gruppe`, set kind `satz`) be listed?
bool VerdichterErlaubt(const TFamilien& f, int art, int satz, int gruppe) {
    if (art == 0 || art == 17 || art == 18 || satz != 0) return false;
    switch (art) {
    case 3:
        return f.RBQM;
    case 14:
        return f.RBUQM;
    case 15:
        return f.RBUQN;
    case 16:
        return f.rbQNW;
    case 5:
        return f.RBJ;
    case 7:
        return f.RBW;
    case 6:
        return f.RBWY;
    case 4:
        // Group 45 holds the 8/4-pole machines, which have their own box.
        if (!f.RBQN && !f.RB84) return false;
        if (f.RBQN && !f.RB84 && gruppe == 45) return false;
        if (!f.RBQN && f.RB84 && gruppe != 45) return false;
        return f.RB84 || gruppe != 45;
    default:
        return true;
    }
}

// Sets pass: may the article of set kind `satz` be listed? The air-cooled condensing units (set
// kinds 9 and 11) are not: the units engine lists them at their balance with their condenser,
// which is what their technical-data window shows; the sets pass would list them again with the
// air inlet temperature taken for a condensing temperature.
bool SatzErlaubt(const TFamilien& f, int satz) {
    switch (satz) {
    case 0:
    case 9:
    case 11:
        return false;
    case 10:
        return f.RBVQMR;
    case 12:
        return f.RBVQNR;
    case 13:
        return f.RBJRX;
    default:
        return true;
    }
}

int BasisartikelNummer(const QString& text) {
    bool ok = false;
    const int nr = text.trimmed().toInt(&ok);
    if (!ok) throw SelkonError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return nr;
}

// What a search says about the candidates it leaves out, through the property service's sink;
// a message that several candidates share is shown once.
class Auslassungen {
public:
    explicit Auslassungen(const TStoff& stoff) : stoff_(stoff) {}
    void Melden(const QString& name, const QString& kaeltemittel, const QString& grund) {
        const QString text =
            QStringLiteral("%1 (%2) is left out of the search: %3").arg(name, kaeltemittel, grund);
        if (!gezeigt_.contains(text)) {
            gezeigt_ << text;
            stoff_.Melden(text);
        }
    }

private:
    const TStoff& stoff_;
    QStringList gezeigt_;
};

// The operating point of a candidate, with the cycle the technical-data window computes the
// article with (two-stage for the two-stage open compressors), so that a listed row is what the
// window then shows. False when the property service failed on the way (the user has its
// messages, and figures from failed calls are not listed) or when the candidate's records cannot
// be computed with (a zero divisor): the candidate is left out, and the search goes on with the
// next one.
bool Berechnen(TDataModule1& dm, TStoff& stoff, OperatingPoint& op,
               const std::function<void(const QString&)>& weglassen) {
    const int fehler = stoff.Fehler();
    try {
        if (ProduktArtHolen(dm.TBArtikel) == 6)
            CalcOperatingPointTwoStage(dm, stoff, op);
        else
            CalcOperatingPoint(dm, stoff, op);
    } catch (const SelkonError& e) {
        if (stoff.Fehler() == fehler) {
            weglassen(e.message());
            return false;
        }
    }
    return stoff.Fehler() == fehler;
}

// A capacity or power that can be listed: finite in every unit the program shows it in (Btu/h
// and PS have the largest factors).
bool Listbar(double kw) {
    return std::isfinite(KWToBtuh(kw)) && std::isfinite(KWToPS(kw));
}
const QString kNichtEndlich = QStringLiteral("its capacity, power input or current is not a finite number");

// A selection sort, whose order of equal keys the lists have always had: run on the keys alone,
// then the results are moved once into that order.
void Sortieren(TErgebnisse& erg, double vd::*schluessel) {
    const int n = erg.Anzahl;
    std::vector<double> k(static_cast<std::size_t>(n));
    std::vector<int> nr(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        k[i] = erg.Satz[i].*schluessel;
        nr[i] = i;
    }
    for (int s = 0; s < n; ++s) {
        int m = s;
        for (int j = s + 1; j < n; ++j)
            if (k[j] < k[m]) m = j;
        if (m != s) {
            std::swap(k[s], k[m]);
            std::swap(nr[s], nr[m]);
        }
    }
    std::vector<vd> sortiert;
    sortiert.reserve(erg.Satz.size());
    for (int i = 0; i < n; ++i)
        sortiert.push_back(std::move(erg.Satz[nr[i]]));
    for (std::size_t i = static_cast<std::size_t>(n); i < erg.Satz.size(); ++i)
        sortiert.push_back(std::move(erg.Satz[i]));
    erg.Satz = std::move(sortiert);
}

} // namespace

bool* TFamilien::Flag(const QString& name) {
    for (const FlagName& f : kFlags)
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0) return &(this->*(f.flag));
    return nullptr;
}

const QStringList& TFamilien::Namen() {
    static const QStringList namen = [] {
        QStringList l;
        for (const FlagName& f : kFlags)
            l << QLatin1String(f.name);
        return l;
    }();
    return namen;
}

void TSuchAnfrage::KaeltemittelWaehlen(const QString& listenEintrag) {
    Kaeltemittel = QStringList{KaeltemittelEintrag(listenEintrag)};
}

void TSuchAnfrage::FrequenzWaehlen(bool hz60) {
    Hz60 = hz60;
    Frequency = hz60 ? 60 : 50;
}

TOChart SucheChart() {
    TOChart chart(kSucheChartBreite, kSucheChartHoehe);
    chart.SetProbeOnly(true);
    return chart;
}

vd& TErgebnisse::Neu() {
    if (Anzahl >= static_cast<int>(Satz.size())) Satz.resize(std::max<std::size_t>(kMax, Satz.size() * 2));
    vd& r = Satz[Anzahl++];
    r = vd{};
    return r;
}

void SucheAusfuehren(TDataModule1& dm, TStoff& stoff, const TSuchAnfrage& anfrage, TErgebnisse& erg,
                     TOChart* chart) {
    std::optional<TOChart> eigener;
    if (!chart) chart = &eigener.emplace(SucheChart());
    TSuchAnfrage a = anfrage;
    const int grenze = erg.Grenze;
    erg.Grenze = std::numeric_limits<int>::max();
    erg.Gefunden = 0;
    // The limit comes back also when an engine fails.
    struct GrenzeZurueck {
        TErgebnisse& erg;
        int grenze;
        ~GrenzeZurueck() { erg.Grenze = grenze; }
    } zurueck{erg, grenze};
    if (!a.Aggregate) {
        a.Chart = chart;
        SearchCompressors(dm, stoff, a, erg);
    } else {
        if (dm.Kondensatoren.empty()) KondErstellen(dm);
        if (dm.Aggregate.empty()) AggErstellen(dm);
        a.Chart = nullptr; // the units are checked against their bounds only
        SearchCondensingUnits(dm, stoff, a, erg);
        if (a.Familien.RBVQMR || a.Familien.RBVQNR || a.Familien.RBJRX) {
            a.Chart = chart;
            SaetzeSuchen(dm, stoff, a, erg);
        }
    }
    NaechsteBehalten(erg, anfrage.Leistung, grenze);
}

void NaechsteBehalten(TErgebnisse& erg, double leistung, int grenze) {
    erg.Gefunden = erg.Anzahl;
    if (erg.Anzahl <= grenze) return;
    std::vector<int> nr(static_cast<std::size_t>(erg.Anzahl));
    std::iota(nr.begin(), nr.end(), 0);
    std::stable_sort(nr.begin(), nr.end(), [&](int x, int y) {
        return std::fabs(erg.Satz[x].Q0 - leistung) < std::fabs(erg.Satz[y].Q0 - leistung);
    });
    nr.resize(static_cast<std::size_t>(std::max(0, grenze)));
    std::sort(nr.begin(), nr.end());
    std::vector<vd> behalten;
    behalten.reserve(nr.size());
    for (int i : nr)
        behalten.push_back(std::move(erg.Satz[i]));
    erg.Satz = std::move(behalten);
    erg.Anzahl = static_cast<int>(erg.Satz.size());
    if (erg.Satz.size() < TErgebnisse::kMax) erg.Satz.resize(TErgebnisse::kMax);
}

QString KaeltemittelEintrag(const QString& listenText) {
    QString e = listenText.left(6);
    if (e.size() == 6 && e[5] == QLatin1Char(',')) e.chop(1);
    return e;
}

double AufFuenfHundertstel(double x) {
    return std::nearbyint(x * 20) / 20; // the default rounding mode: halves to even
}

void NachQ0Sortieren(TErgebnisse& erg) {
    Sortieren(erg, &vd::Q0);
}

void NachSortKeySortieren(TErgebnisse& erg) {
    Sortieren(erg, &vd::SortKey);
}

bool ChartCheck(const TDataModule1& dm, TOChart& chart, const EnvelopeResult& grenzen, double t0, double tc,
                bool fahrenheit) {
    EinsatzgrenzenLaden(chart, dm, grenzen, fahrenheit);
    return EinsatzFarbeInnen(EinsatzPunktFarbeGemerkt(chart, Anzeigetemperatur(t0, fahrenheit),
                                                      Anzeigetemperatur(tc, fahrenheit)));
}

void SearchCompressors(TDataModule1& dm, TStoff& stoff, TSuchAnfrage& anfrage, TErgebnisse& erg) {
    erg.Verfluessigungssaetze = false;
    dm.Oeffnen(dm.TBKMittelS);
    const bool saetze = anfrage.Satzdurchlauf;
    TTable& A = saetze ? dm.STBArtikel : dm.TBArtikel;
    const QString prefix = saetze ? QStringLiteral("S") : QString();
    TTable& L = dm.TBLeistung;
    dm.Oeffnen(A);
    dm.Oeffnen(L);
    if (!saetze) erg.Anzahl = 0;
    const TFamilien& f = anfrage.Familien;
    const double t0 = anfrage.T0, tc = anfrage.Tc;
    ListeNormieren(anfrage.Kaeltemittel);

    A.First();
    L.First();
    int scan = 0;
    Auslassungen auslassungen(stoff);
    while (!A.Eof()) {
        ++scan;
        bool umgeleitet = false;
        int posA = 0, posL = 0;
        auto zurueck = [&] {
            A.SetRecNo(posA);
            if (posL > 0) L.SetRecNo(posL);
            umgeleitet = false;
        };

        QString name = dm.TypBezeichnungHolen(prefix);
        const int gruppe = A.AsInteger(QStringLiteral("Produktgruppe"));
        bool ok = !name.contains(QLatin1String("4/8"));
        if (ok) {
            const int satz = SatzArtHolen(A);
            ok = saetze ? SatzErlaubt(f, satz) : VerdichterErlaubt(f, ProduktArtHolen(A), satz, gruppe);
        }
        if (ok) {
            // An article sold with another one's data: its capacity records are those of the base.
            const QString basis = A.AsString(QStringLiteral("Basisartikel")).trimmed();
            if (!basis.isEmpty() && basis != QLatin1String("0") &&
                A.AsBoolean(QStringLiteral("UseBaseArticleSelkonData"))) {
                const int nr = BasisartikelNummer(basis);
                posA = A.RecNo();
                posL = L.IsEmpty() ? 0 : L.RecNo();
                A.Locate({nr});
                umgeleitet = true;
            }
            if (umgeleitet) {
                const QString erster = anfrage.Kaeltemittel.value(0);
                L.First();
                while (!L.Eof() && !erster.contains(NameNormieren(dm.TBKMittelS.AsString(kAshrae))))
                    L.Next();
                name = dm.TypBezeichnungHolen(prefix);
            }
            const QString ashrae = dm.TBKMittelS.IsEmpty() ? QString() : dm.TBKMittelS.AsString(kAshrae);
            ok = InListe(anfrage.Kaeltemittel, NameNormieren(ashrae));
        }
        // A record that cannot be computed with leaves out its candidate, not the search.
        auto weglassen = [&](const QString& grund) {
            auslassungen.Melden(name, dm.TBKMittelS.IsEmpty() ? QString() : dm.TBKMittelS.AsString(kAshrae),
                                grund);
            ok = false;
        };
        EnvelopeResult grenzen;
        if (ok) {
            try {
                grenzen = EnvelopeTest(dm, t0, tc, anfrage.SuctionGasTemp);
                ok = grenzen.T0Min <= t0 && t0 <= grenzen.T0Max && grenzen.TcMin <= tc && tc <= grenzen.TcMax;
                if (ok && anfrage.Chart)
                    ok = ChartCheck(dm, *anfrage.Chart, grenzen, t0, tc, Fahrenheit(anfrage.Anzeige));
            } catch (const SelkonError& e) {
                weglassen(e.message());
            }
        }
        bool erzeugt = false;
        OperatingPoint op;
        if (ok && !erg.Voll()) {
            op.T0 = t0;
            op.Tc = tc;
            op.SuctionGasTemp = anfrage.SuctionGasTemp;
            // The intermediate cooler of groups 23 and 26 takes the place of the subcooling.
            op.Subcooling = gruppe == 23 || gruppe == 26 ? 0.0 : anfrage.Subcooling;
            op.UsefulSuperheat = 0;
            op.Speed = anfrage.Speed;
            op.Frequency = anfrage.Frequency;
            ok = Berechnen(dm, stoff, op, weglassen);
        }
        if (ok && !erg.Voll()) {
            vd r;
            const double strom = CalcCurrent(dm, t0, tc, anfrage.Speed, anfrage.Frequency);
            r.Current = AufHundertstel(strom);
            r.Refrigerant = dm.TBKMittelS.AsString(kAshrae);
            const QString kaeltemittel = r.Refrigerant;
            if (umgeleitet) zurueck();
            double q0 = op.Q0;
            const int art = ProduktArtHolen(A);
            const bool duplex = art == 14 || art == 15;
            if (duplex) {
                name = QLatin1Char('U') + name;
                q0 *= 2;
            }
            r.ArticleID = A.AsInteger(QStringLiteral("ID"));
            r.ScanIndex = r.ScanIndex2 = static_cast<qint16>(scan);
            r.CondenserIndex = 0;
            r.UnitCount = 1;
            r.Q0 = AufFuenfHundertstel(q0);
            r.Line = Zeile(anfrage.Anzeige, name, r.Refrigerant, t0, tc, anfrage.Speed, r.Q0);
            r.T0 = t0;
            r.Tc = tc;
            r.NominalSpeed = 1450;
            r.SweptVolume = A.AsFloat(QStringLiteral("Hubvolumen"));
            r.TypeName = name;
            if (gruppe == 23 || gruppe == 26) r.TypeName += QStringLiteral(" - ") + r.Refrigerant;
            r.TypeName2 = dm.TypBezeichnung2Holen(prefix);
            const QString basis = A.AsString(QStringLiteral("Basisartikel")).trimmed();
            r.BaseArticle = basis.isEmpty() ? 0 : BasisartikelNummer(basis);
            r.PowerInput = AufHundertstel(op.PowerInput);
            if (duplex) {
                r.PowerInput *= 2;
                r.Current *= 2;
            }
            // Only figures that can be shown reach the list: one beyond the numbers is a fault
            // of the record, and a capacity that is not positive is no result.
            const int faktor = duplex ? 2 : 1;
            if (!Listbar(faktor * op.Q0) || !Listbar(r.Q0) || !Listbar(faktor * op.PowerInput) ||
                !Listbar(r.PowerInput) || !std::isfinite(faktor * strom) || !std::isfinite(r.Current)) {
                auslassungen.Melden(name, kaeltemittel, kNichtEndlich);
            } else if (r.Q0 > 0) {
                erg.Neu() = r;
                erzeugt = true;
            }
        }
        if (umgeleitet) zurueck();
        L.Next();
        if (L.Eof() || erzeugt || (ok && erg.Voll())) {
            A.Next();
            L.First();
        }
    }
    NachQ0Sortieren(erg);
}

void SearchCondensingUnits(TDataModule1& dm, TStoff& stoff, TSuchAnfrage& anfrage, TErgebnisse& erg) {
    for (TTable* t : {&dm.TBArtikel, &dm.TBLukoArtikel, &dm.TBMotorArtikel, &dm.TBMotoren, &dm.TBLukoLeistung,
                      &dm.TBKMittel, &dm.TBLeistung, &dm.TBKMittelS})
        dm.Oeffnen(*t);
    erg.Verfluessigungssaetze = true;
    erg.Anzahl = 0;
    const TFamilien& f = anfrage.Familien;
    ListeNormieren(anfrage.Kaeltemittel);
    const bool mitLeistung = anfrage.MitLeistung && anfrage.Leistung >= 0.001;

    const int anzahl = static_cast<int>(std::min<std::size_t>(dm.Aggregate.size(), kMaxAggregate));
    Auslassungen auslassungen(stoff);
    for (int i = 1; i <= anzahl && !erg.Voll(); ++i) {
        const aggrec& e = dm.Aggregate[i - 1];
        double t0 = anfrage.T0, tle = anfrage.Tc;

        const QString r = NameNormieren(e.kaeltemittel);
        if (!InListe(anfrage.Kaeltemittel, r)) continue;

        if (!dm.TBArtikel.Locate({e.verdichterID})) continue;
        TTable& L = dm.TBLeistung;
        L.First();
        while (!L.Eof() && L.AsInteger(QStringLiteral("KaeltemittelID")) != e.kaeltemittelID)
            L.Next();
        if (L.Eof()) continue;

        const int k = ProduktArtHolen(dm.TBArtikel);
        if (k == 0 || k == 17 || k == 18) continue;
        if (k == 3 && !f.RBVQML && !f.RBVQMR) continue;
        if (k == 4 && !f.RBVQNL && !f.RBVQNR) continue;

        int c = 0;
        const QString schluessel = NameNormieren(e.schluessel);
        const int kn = static_cast<int>(std::min<std::size_t>(dm.Kondensatoren.size(), kMaxKondensatoren));
        for (int j = 1; j <= kn && c == 0; ++j) {
            const KondRec& kr = dm.Kondensatoren[j - 1];
            if (NameNormieren(kr.schluessel) == schluessel && NameNormieren(kr.kaeltemittel) == r) c = j;
        }
        if (c == 0) continue;

        const QString n = NameNormieren(e.name);
        if ((f.RBVQML && k == 3) || (f.RBVQNL && k == 4)) {
            if (!n.endsWith(QLatin1Char('L'))) continue;
        } else if ((f.RBVQMR && k == 3) || (f.RBVQNR && k == 4)) {
            if (!n.endsWith(QLatin1String("RU"))) continue;
        }

        if (!mitLeistung) {
            // Without a capacity to match, every unit is shown at its rating point.
            t0 = r.contains(QLatin1String("134")) ? -10.0 : -20.0;
            tle = 27.0;
        }
        // A record that cannot be computed with leaves out this unit, not the search.
        auto weglassen = [&](const QString& grund) { auslassungen.Melden(e.name, r, grund); };
        BalancePoint bp;
        try {
            bp = CalcBalancePoint(dm, dm.Kondensatoren[c - 1], t0, tle, anfrage.Frequency);
        } catch (const SelkonError& fehler) {
            weglassen(fehler.message());
            continue;
        }
        OperatingPoint op;
        op.T0 = t0;
        op.Tc = bp.Tc;
        op.SuctionGasTemp = anfrage.SuctionGasTemp;
        op.Subcooling = anfrage.Subcooling;
        op.UsefulSuperheat = 0;
        op.Speed = 0;
        op.Frequency = anfrage.Frequency;
        if (!Berechnen(dm, stoff, op, weglassen)) continue;
        // Only figures that can be shown reach the list, and a capacity that is not positive (the
        // speed 0 gives one for a compressor without a motor) is no result.
        if (!Listbar(op.Q0) || !Listbar(AufFuenfHundertstel(op.Q0)) || !Listbar(bp.PowerInput) ||
            !std::isfinite(op.Current)) {
            weglassen(kNichtEndlich);
            continue;
        }
        if (!(AufFuenfHundertstel(op.Q0) > 0)) continue;
        if (mitLeistung && op.Q0 > 2 * anfrage.Leistung) continue;

        EnvelopeResult g;
        try {
            g = EnvelopeTest(dm, t0, bp.Tc, anfrage.SuctionGasTemp);
        } catch (const SelkonError& fehler) {
            weglassen(fehler.message());
            continue;
        }
        if (!(g.T0Min - 5 <= t0 && t0 <= g.T0Max + 5 && g.TcMin <= bp.Tc && bp.Tc <= g.TcMax + 5)) continue;

        vd& v = erg.Neu();
        v.ScanIndex = static_cast<qint16>(i);
        v.ScanIndex2 = 0;
        v.CondenserIndex = static_cast<qint16>(c);
        v.UnitCount = 1;
        v.ArticleID = e.artikelID;
        QString kaeltemittel = r;
        kaeltemittel.replace(QLatin1String("R134A"), QLatin1String("R134a"));
        v.Q0 = AufFuenfHundertstel(op.Q0);
        v.Line = Zeile(anfrage.Anzeige, e.name, kaeltemittel, t0, tle, 1450, v.Q0);
        v.T0 = t0;
        v.Tc = tle;
        v.NominalSpeed = 1450;
        v.SweptVolume = dm.TBArtikel.AsFloat(QStringLiteral("Hubvolumen"));
        v.TypeName = e.name;
        v.TypeName2 = e.name2;
        v.Refrigerant = kaeltemittel;
        v.BaseArticle = dm.TBArtikel.AsInteger(QStringLiteral("ID"));
        v.PowerInput = bp.PowerInput;
        v.Current = op.Current;
    }
    NachQ0Sortieren(erg);
}

void SaetzeSuchen(TDataModule1& dm, TStoff& stoff, TSuchAnfrage& anfrage, TErgebnisse& erg) {
    TFamilien& f = anfrage.Familien;
    const bool vqmr = f.RBVQMR, vqnr = f.RBVQNR;
    f.RBQM = f.RBQN = f.RB84 = f.rbQNW = f.RBUQM = f.RBUQN = f.RBJ = f.RBW = f.RBWY = f.RBCW = false;
    f.RBQM = vqmr;
    f.RBQN = vqnr;

    dm.Oeffnen(dm.STBArtikel);
    dm.Oeffnen(dm.TBArtikel);
    struct Wiederherstellen {
        TDataModule1& dm;
        ~Wiederherstellen() {
            dm.STBArtikel.SetFilter({});
            dm.TBArtikel.SetMaster(nullptr, {});
            dm.STBArtikel.First();
            dm.TBArtikel.First();
        }
    } wiederherstellen{dm};
    dm.STBArtikel.SetFilter(QStringLiteral("Basisartikel <> '0' and Basisartikel <> ''"));
    dm.TBArtikel.SetMaster(&dm.STBArtikel, QStringLiteral("BasisID"));
    anfrage.Satzdurchlauf = true;
    SearchCompressors(dm, stoff, anfrage, erg);
    anfrage.Satzdurchlauf = false;
}
