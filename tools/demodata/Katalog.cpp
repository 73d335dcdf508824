/*
 * Generates the whole demo catalogue: compressors, sets, condensing units, their fitted
 * performance data and the records of the export tables. Aufbau first collects articles in memory,
 * fits capacity and power polynomials to a compressor model and picks motors and condensers. It
 * then turns the articles into table records, adds the master tables, product groups and picture
 * orders, and finally multiplies the article range. The steps share the article list, in which an
 * article's ID is its position plus one, and the catalogue being filled. Their order in Alles
 * matters, since later steps read what earlier ones stored. The functions at the end give access
 * to refrigerant IDs and to the balance point of a condensing unit.
 */
#include "Katalog.h"

#include "Defs.h"
#include "WinPaths.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include <QStringList>

namespace demodaten {

namespace {

// Series of the catalogue. Each decides the product group, the model, the refrigerants, the
// rating basis and the envelopes of its articles.
enum class Reihe { QN, QNS, QNX, QM, Polig, UQN, UQM, QNW, CO2, R410A, J, JNH3, WY, WBus, WTrans, CW, Satz };

// A constant and not the clock, so two runs give identical records.
const QString kStand = QStringLiteral("2011-03-14T09:30:00");
const QString kBearbeiter = QStringLiteral("Katalog");
// Copy n moves article IDs by n * 1000, so article 17 becomes 2017 in copy 2. This only works
// while one copy holds fewer than 1000 articles, which Alles checks.
constexpr int kArtikelAbstand = 1000; // ID range of one copy of the article range
// The same for capacity records, whose number per copy Alles checks as well.
constexpr int kLeistungAbstand = 100000;
// For the records numbered by naechsterSatz_, which counts through several tables together. Fewer
// than 1000 articles with some 40 such records each stay far below this distance.
constexpr int kSatzAbstand = 1000000;

// Working form of an article from which the table records are made later. Zero in basis, ghost,
// kondensator or motorKW means that there is none.
struct Artikel {
    // The ID is the position in artikel_ plus one; Finden depends on it.
    int id = 0, gruppe = 0;
    Reihe reihe = Reihe::QN;
    QString quelle;  // Description1 as exported
    QString bez1;    // as the program stores it (two-stage groups lose the " S")
    QString groesse; // Size as exported
    const char* beschreibung = "d_qn";
    // Displacement in m³/h at 1450 1/min, and in cm³ per revolution.
    double hub = 0, ccm = 0;
    // Article ID of the compressor inside a set or condensing unit.
    int basis = 0;
    // True when the article has no capacity records of its own and refers to those of its basis.
    bool basisDaten = false;
    // ID of the article that this one only repeats at another place in the tree.
    int ghost = 0;
    std::vector<QString> km;
    Verdichtermodell modell;
    double nMin = 1450, nMax = 1740;
    // Nominal power of the standard motor chosen in Motoren.
    double motorKW = 0;
    // IDs in the Motors table. The first is the standard motor, and Beschreibungen reads its
    // electrical data.
    std::vector<int> motoren;
    // Highest power input over all refrigerants and grid points, found in Leistungen. The motor is
    // sized by it.
    double maxP = 0;
    int zylinder = 0;
    QString bild, mass, familie;
    int text = 0, zertifikat = 0;
    int kondensator = 0;
    std::vector<int> leistung; // indices into Katalog::leistung
};

// --- refrigerants -------------------------------------------------------------------------------

struct KmEintrag {
    int id;
    QString ashrae;
    const char* name1;
    const char* name2;
};

// The refrigerant table names every fluid file the program installs. The refrigerants of the range
// come first, with their texts; the other fluids follow in the program's copying order.
const std::vector<KmEintrag>& Kaeltemittelsaetze() {
    // Built once, on first use. IDs run from 1 without gaps in list order, so inserting an entry
    // shifts the IDs of those after it.
    static const std::vector<KmEintrag> saetze = [] {
        std::vector<KmEintrag> l = {
            {1, QStringLiteral("R134a"), "1,1,1,2-Tetrafluorethan", "HFKW"},
            {2, QStringLiteral("R22"), "Chlordifluormethan", "HFCKW"},
            {3, QStringLiteral("R404A"), "R125/R143a/R134a (44/52/4)", "HFKW"},
            {4, QStringLiteral("R407C"), "R32/R125/R134a (23/25/52)", "HFKW"},
            {5, QStringLiteral("R410A"), "R32/R125 (50/50)", "HFKW"},
            {6, QStringLiteral("R717"), "Ammoniak", "NH3"},
            {7, QStringLiteral("R744"), "Kohlendioxid", "CO2"},
            {8, QStringLiteral("R507"), "R125/R143a (50/50)", "HFKW"},
        };
        const std::pair<const char*, const char*> namen[] = {
            {"R290", "Propan"}, {"R600", "Butan"},   {"R600A", "Isobutan"},
            {"R718", "Wasser"}, {"R1270", "Propen"},
        };
        for (const QString& f : FluidDateien()) {
            // Skips fluids that already stand in the list above, which would otherwise get a
            // second ID.
            if (std::any_of(l.begin(), l.end(), [&](const KmEintrag& e) { return e.ashrae == f; })) continue;
            const char* name1 = "";
            for (const auto& [fluid, name] : namen)
                if (f == QLatin1String(fluid)) name1 = name;
            // The ID is taken from the size before the entry is added: with eight entries in the
            // list the next one gets 9.
            l.push_back({static_cast<int>(l.size()) + 1, f, name1, ""});
        }
        return l;
    }();
    return saetze;
}

// --- envelopes ---------------------------------------------------------------------------------

Grenzen HFKW(const QString& km) {
    if (km == QLatin1String("R134a")) return {-25, 15, 15, 30, 50, -10, 70, 5, 60};
    if (km == QLatin1String("R22")) return {-40, 12.5, 15, 27.5, 40, -17.5, 60, 2.5, 52.5};
    if (km == QLatin1String("R404A")) return {-40, 7.5, 15, 25, 40, -20, 55, 0, 50};
    if (km == QLatin1String("R407C")) return {-30, 12.5, 15, 27.5, 45, -15, 60, 2.5, 52.5};
    // A refrigerant without limits stops the build here and does not quietly borrow the range of
    // another one.
    throw SelkonError(QStringLiteral("no envelope for %1").arg(km));
}

// Application limits of a series with one refrigerant, from which Leistungen builds the polygons.
// Series without a case of their own use the general HFC limits. Inside some cases the last line
// serves every refrigerant not named before it, so check that line when a series gets a new
// refrigerant.
Grenzen GrenzenFuer(Reihe r, const QString& km) {
    switch (r) {
    case Reihe::QM:
    case Reihe::UQM:
        if (km == QLatin1String("R134a")) return {-20, 15, 15, 30, 52.5, -7.5, 70, 5, 60};
        if (km == QLatin1String("R22")) return {-30, 12.5, 15, 27.5, 45, -15, 60, 2.5, 52.5};
        if (km == QLatin1String("R404A")) return {-35, 7.5, 15, 25, 42.5, -20, 55, 0, 50};
        return {-25, 12.5, 15, 27.5, 47.5, -12.5, 60, 2.5, 52.5};
    case Reihe::QNS: {
        // Air-conditioning versions: a stronger motor, no low-temperature range.
        Grenzen g = HFKW(km);
        g.t0min = std::max(g.t0min, -20.0);
        g.tcLinksOben = std::max(g.tcLinksOben, g.tcmax - 10);
        // Uses the t0min raised just above. With t0min at -20 the upper left corner lies at -12.5
        // or further right, which keeps the corners in order.
        g.t0Oben = std::max(g.t0Oben, g.t0min + 7.5);
        return g;
    }
    case Reihe::R410A:
        return {-30, 12.5, 15, 27.5, 42.5, -15, 57.5, 0, 50};
    case Reihe::CO2:
        return {-45, -10, -25, 5, 0, -35, 15, -25, 12.5};
    case Reihe::JNH3:
        return {-35, 10, 15, 25, 35, -20, 55, 0, 50};
    case Reihe::QNW:
        if (km == QLatin1String("R22")) return {-60, -20, 15, 20, 40, -45, 55, -30, 50};
        return {-60, -20, 15, 20, 40, -45, 50, -30, 45};
    case Reihe::WY:
        if (km == QLatin1String("R22")) return {-55, -25, 15, 20, 40, -40, 55, -30, 50};
        return {-55, -25, 15, 20, 40, -40, 50, -30, 45};
    case Reihe::WBus:
        if (km == QLatin1String("R134a")) return {-10, 20, 30, 40, 65, 0, 75, 12.5, 70};
        if (km == QLatin1String("R407C")) return {-10, 20, 30, 40, 60, 0, 70, 12.5, 65};
        return {-10, 15, 30, 40, 55, 0, 62.5, 10, 57.5};
    case Reihe::WTrans:
        if (km == QLatin1String("R134a")) return {-30, 12.5, 15, 27.5, 45, -15, 65, 2.5, 57.5};
        return HFKW(km);
    default:
        return HFKW(km);
    }
}

// Records without extra range: R134a never needs additional cooling, and the CW range is given
// as one polygon.
bool OhneStrich(Reihe r, const QString& km) {
    // Without the dashed polygon Leistungen derives the red one from the blue one.
    return km == QLatin1String("R134a") || r == Reihe::CW;
}

// The flag says whether the number is a fixed suction gas temperature in °C (true) or a superheat
// in K above t0 (false). LeistungsSaetze chooses the information text and the legend by the same
// pair.
Bewertung BewertungFuer(Reihe r) {
    switch (r) {
    case Reihe::CO2:
    case Reihe::J:
    case Reihe::JNH3:
    case Reihe::WBus:
    case Reihe::WTrans:
        return {false, 10};
    case Reihe::WY:
        // The program's two-stage calculation rates at t0 + 20.
        return {false, 20};
    default:
        return {true, 20};
    }
}

// Depends on the refrigerant, so Leistungen sets it on its own copy of the model; the article's
// model holds only what the series and size decide.
double Polytrop(const QString& km) {
    if (km == QLatin1String("R717")) return 1.30;
    if (km == QLatin1String("R744")) return 1.25;
    if (km == QLatin1String("R22")) return 1.16;
    if (km == QLatin1String("R410A")) return 1.14;
    return 1.10;
}

// Rises with the logarithm of the displacement from 0.82 at 5 m³/h to 0.88 at 300 m³/h and is held
// at these values beyond. About 38.7 m³/h, the geometric middle, gives 0.85.
double MotorWirkungsgrad(double hub) {
    return 0.82 + 0.06 * std::clamp(std::log10(hub / 5) / std::log10(60.0), 0.0, 1.0);
}

// Sets the loss parameters of a series and corrects them for size. The open series J, WY and W set
// no motor efficiency, and the rest of the code takes a value of 0 or less as an open machine
// without a motor. A new series with a built-in motor must therefore set etaMotor.
Verdichtermodell ModellFuer(Reihe r, double hub) {
    Verdichtermodell m;
    m.hubvolumen = hub;
    // Size effect on the efficiency: 0 at 10 m³/h, +0.015 at 100, at most +0.03 from 1000 on, and
    // at least -0.015 from 1 m³/h down.
    const double gross = 0.03 * std::clamp(std::log10(hub / 10) / 2, -0.5, 1.0);
    switch (r) {
    case Reihe::QM:
    case Reihe::UQM:
        m.schadraum = 0.032, m.aufheizung = 0.03, m.etaMax = 0.66, m.etaMotor = MotorWirkungsgrad(hub) - 0.02;
        break;
    case Reihe::QNW:
        m.zweistufig = true, m.aufheizung = 0.06, m.piOpt = 3.0, m.etaMotor = MotorWirkungsgrad(hub);
        break;
    case Reihe::CO2:
        // The motor efficiency is looked up as for a machine of four times the displacement, so 9
        // m³/h counts as 36 m³/h.
        m.schadraum = 0.022, m.aufheizung = 0.06, m.piOpt = 2.5, m.etaMax = 0.72,
        m.etaMotor = MotorWirkungsgrad(hub * 4);
        break;
    case Reihe::R410A:
        m.piOpt = 3.0, m.etaMotor = MotorWirkungsgrad(hub);
        break;
    case Reihe::J:
    case Reihe::JNH3:
        m.schadraum = 0.025, m.aufheizung = 0.02, m.etaMax = 0.76;
        break;
    case Reihe::WY:
        m.zweistufig = true, m.aufheizung = 0.02, m.etaMax = 0.74, m.piOpt = 3.0;
        break;
    case Reihe::WBus:
    case Reihe::WTrans:
        m.schadraum = 0.03, m.aufheizung = 0.02;
        break;
    case Reihe::CW:
        m.schadraum = 0.025, m.aufheizung = 0.02, m.etaMax = 0.75, m.etaMotor = 0.91;
        break;
    default:
        m.aufheizung = 0.07, m.etaMotor = MotorWirkungsgrad(hub);
        break;
    }
    // Added after the switch so that it also corrects the etaMax values set there.
    m.etaMax += gross;
    m.hdAnteil = 0.5;
    return m;
}

// --- helpers -----------------------------------------------------------------------------------

std::vector<double> Reihenvolumen(double von, double bis, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) {
        // A single step would divide by n - 1 = 0, so it returns the lower end.
        const double x = n == 1 ? von : von * std::pow(bis / von, static_cast<double>(i) / (n - 1));
        v.push_back(std::round(x * 10) / 10);
    }
    return v;
}

// Displacement in tenths of m³/h, as used in designations: 55.5 becomes "555".
QString Code(double hub) {
    return QString::number(std::lround(hub * 10));
}

// Replaces the two characters that disturb file names: "QN8/2470-4 S" becomes "QN8-2470-4_S".
QString Dateiname(const QString& bezeichnung) {
    QString d = bezeichnung;
    d.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char(' '), QLatin1Char('_'));
    return d;
}

// Ends the text with a full stop, which Chinese writes as a character of its own.
T10 Satzende(const T10& t) {
    return JeSprache([&](int s) { return t[s] + (s == kCn ? QStringLiteral("。") : QStringLiteral(".")); });
}

// Must stay in ascending order, because Motoren takes the first size that is large enough.
const double kNormmotoren[] = {0.75, 1.1, 1.5, 2.2, 3,  4,  5.5, 7.5, 9.2, 11,  15, 18.5,
                               22,   30,  37,  45,  55, 75, 90,  110, 132, 160, 200};

// Copper tube sizes (mm) with their inch designations.
struct Rohr {
    int mm;
    const char* zoll;
};
// Ascending as well; RohrIndex searches from the small end.
const Rohr kRohre[] = {{10, "3/8"},   {12, "1/2"},   {16, "5/8"},    {18, "3/4"},   {22, "7/8"},
                       {28, "1 1/8"}, {35, "1 3/8"}, {42, "1 5/8"},  {54, "2 1/8"}, {67, "2 5/8"},
                       {76, "3"},     {89, "3 1/2"}, {108, "4 1/8"}, {133, "5 1/8"}};

// Index of the smallest tube that is not below the wanted diameter: 20 mm gives the 22 mm tube.
// Beyond the largest tube the last index is returned, so the result can be used on kRohre without
// a check.
int RohrIndex(double durchmesserMm) {
    int i = 0;
    while (i + 1 < static_cast<int>(std::size(kRohre)) && kRohre[i].mm < durchmesserMm)
        ++i;
    return i;
}

// --- the builder -------------------------------------------------------------------------------

class Aufbau {
public:
    Aufbau(const DemoOptionen& o, Zustaende& z, Katalog& k) : o_(o), z_(z), k_(k) {}
    void Alles();

private:
    // articles
    Artikel& Neu(int gruppe, Reihe r, const QString& bez, const QString& groesse, double hub,
                 const char* beschr);
    // Limits a loop to one type in the small catalogue and leaves n unchanged otherwise.
    int Anzahl(int n) const { return o_.klein ? std::min(n, 1) : n; }
    void Verdichter();
    void SaetzeUndAggregate();
    void Geister();
    // performance
    void Leistungen(Artikel& a);
    void Motoren(Artikel& a);
    int Motor(double kw, const QString& spannung);
    void Kondensator(Artikel& einheit, const Artikel& basis);
    void BalancePruefen();
    // tables
    void ArtikelSaetze();
    void LeistungsSaetze();
    void Beschreibungen(const Artikel& a, const Artikel& technik);
    void Stammtabellen();
    void Gruppen();
    void Bilder();
    void Kopien();

    const Artikel& Finden(int id) const;
    int ZertifikatFuer(Reihe r) const;
    int TextFuer(int gruppe);

    const DemoOptionen& o_;
    Zustaende& z_;
    Katalog& k_;
    // Grows with every Neu. A growing vector can move its elements, so references into it are good
    // only until the next Neu.
    std::vector<Artikel> artikel_;
    // Motor record by power and voltage text, so that equal motors share one record.
    std::map<std::pair<double, QString>, int> motoren_;
    std::map<int, int> texte_; // group -> tender text ID
    // Next free IDs. The first is for capacity records; the second runs through technical values,
    // scope of delivery, accessories, connections and certificates together.
    int naechsteLeistung_ = 1, naechsterSatz_ = 1;
};

// Appends an article with everything that follows from its series and displacement; the caller
// fills in the rest through the returned reference. That reference must not be used after the next
// call, which can move the list.
Artikel& Aufbau::Neu(int gruppe, Reihe r, const QString& bez, const QString& groesse, double hub,
                     const char* beschr) {
    Artikel a;
    a.id = static_cast<int>(artikel_.size()) + 1;
    a.gruppe = gruppe;
    a.reihe = r;
    a.quelle = bez;
    // For the two-stage groups 23 and 26 the last word is cut off: "QNW21/150-4 S" is kept as
    // "QNW21/150-4". Other designations stay whole, including the " S" of the air-conditioning
    // types.
    a.bez1 = (gruppe == 23 || gruppe == 26) && bez.contains(QLatin1Char(' '))
                 ? bez.section(QLatin1Char(' '), 0, -2)
                 : bez;
    a.groesse = groesse;
    a.hub = hub;
    // Displacement per revolution at 1450 1/min: 87 m³/h gives 1000 cm³. The vehicle series
    // replace it with their catalogue value.
    a.ccm = hub / (1450.0 * 60) * 1e6;
    a.beschreibung = beschr;
    a.modell = ModellFuer(r, hub);
    a.zertifikat = ZertifikatFuer(r);
    artikel_.push_back(a);
    return artikel_.back();
}

// Returns the position, counted from 1, of a set in the certificate list of Stammtabellen. Both
// places must be changed together. Sets and units fall into the default here and take over the
// number of their compressor afterwards.
int Aufbau::ZertifikatFuer(Reihe r) const {
    switch (r) {
    case Reihe::QN:
    case Reihe::QNS:
    case Reihe::QNX:
    case Reihe::Polig:
    case Reihe::UQN:
        return 3;
    case Reihe::QM:
    case Reihe::UQM:
    case Reihe::QNW:
    case Reihe::CW:
        return 2;
    case Reihe::CO2:
    case Reihe::R410A:
        return 4;
    default:
        return 1;
    }
}

const Artikel& Aufbau::Finden(int id) const {
    // at() makes an ID of 0 or an unknown ID throw and not read outside the list.
    return artikel_.at(static_cast<size_t>(id - 1));
}

// Creates the compressors of all series and then computes their performance and motors. It has to
// come before SaetzeUndAggregate, which copies both from the finished compressors. The small
// catalogue keeps one type per series or a few, mostly by leaving the size loops after their first
// pass.
void Aufbau::Verdichter() {
    const std::vector<QString> hfkw = {"R134a", "R22", "R404A", "R407C"};
    // Single-stage suction gas cooled QN: sizes 1 to 8. Size 4 holds the 55.5 m³/h type and size 8
    // the 247 m³/h type that the result list treats specially in its " S" version.
    struct Groesse {
        int nr;
        double von, bis;
        int n, zylinder;
    };
    const Groesse qn[] = {{1, 4.8, 10.2, 10, 2}, {2, 11, 21.5, 10, 2}, {3, 22.5, 38.5, 12, 4},
                          {4, 40, 68, 12, 4},    {5, 70, 108, 12, 6},  {6, 112, 160, 12, 6},
                          {7, 165, 228, 10, 8},  {8, 235, 320, 10, 8}};
    std::map<int, std::vector<double>> qnVolumen;
    for (const Groesse& g : qn) {
        std::vector<double> v = Reihenvolumen(g.von, g.bis, g.n);
        for (double& x : v) {
            // The geometric series does not hit the wanted value exactly: size 4 yields 56.1 here,
            // which is moved to 55.5.
            if (g.nr == 4 && std::abs(x - 55.5) < 1.6) x = 55.5;
            if (g.nr == 8 && std::abs(x - 247) < 6) x = 247;
        }
        // All volumes are kept even in the small catalogue, because the pole-changing and duplex
        // types choose from them by index.
        qnVolumen[g.nr] = v;
        for (int i = 0; i < Anzahl(g.n); ++i) {
            const QString s = QStringLiteral("QN%1").arg(g.nr);
            Artikel& a = Neu(25, Reihe::QN, s + QStringLiteral("/%1-4").arg(Code(v[i])), s, v[i], "d_qn");
            a.km = hfkw, a.zylinder = g.zylinder, a.familie = QStringLiteral("QN");
        }
        // Air-conditioning versions of the two largest types of each size (from size 2 on).
        if (g.nr >= 2)
            for (int i = g.n - 2; i < g.n && (!o_.klein || g.nr == 2); ++i) {
                // The small catalogue keeps only the largest type of size 2, "QN2/215-4 S".
                if (o_.klein && i != g.n - 1) continue;
                const QString s = QStringLiteral("QN%1").arg(g.nr);
                Artikel& a =
                    Neu(25, Reihe::QNS, s + QStringLiteral("/%1-4 S").arg(Code(v[i])), s, v[i], "d_qn_s");
                a.km = hfkw, a.zylinder = g.zylinder, a.familie = QStringLiteral("QN");
            }
    }
    if (!o_.klein) {
        // The loop above covers only the two largest volumes of a size, which end at 320 m³/h for
        // size 8, so the " S" version of this type has to be added separately.
        Neu(25, Reihe::QNS, QStringLiteral("QN8/2470-4 S"), QStringLiteral("QN8"), 247, "d_qn_s").km = hfkw;
        artikel_.back().zylinder = 8, artikel_.back().familie = QStringLiteral("QN");
    }
    // Two HFC-only types stored with their "X"; the browser does not list sizes with an X.
    for (const auto& [nr, hub] : {std::pair{5, 82.5}, std::pair{6, 125.5}}) {
        if (o_.klein && nr != 5) continue;
        const QString s = QStringLiteral("QNX%1").arg(nr);
        Artikel& a = Neu(25, Reihe::QNX, s + QStringLiteral("/%1-4").arg(Code(hub)), s, hub, "d_qn");
        a.km = {"R134a", "R404A", "R407C"}, a.zylinder = 6, a.familie = QStringLiteral("QN");
    }
    // Pole-changing 8/4 motors.
    for (int nr = 4; nr <= 8; ++nr) {
        const std::vector<double>& v = qnVolumen[nr];
        for (int i = 0; i < Anzahl(5); ++i) {
            // Takes every second volume of the size, indices 0 to 8.
            const double hub = v[static_cast<size_t>(i * 2) % v.size()];
            const QString s = QStringLiteral("QN%1").arg(nr);
            Artikel& a =
                Neu(45, Reihe::Polig, s + QStringLiteral("/%1-8/4").arg(Code(hub)), s, hub, "d_polig");
            a.km = hfkw, a.zylinder = nr <= 4 ? 4 : nr <= 6 ? 6 : 8, a.familie = QStringLiteral("QN");
            if (i == 0 && nr <= 5) {
                // The same machine wired for 4/8 poles is sold on request only and never selected.
                Artikel& b =
                    Neu(45, Reihe::Polig, s + QStringLiteral("/%1-4/8").arg(Code(hub)), s, hub, "d_polig");
                b.km = hfkw, b.zylinder = nr <= 4 ? 4 : 6, b.familie = QStringLiteral("QN");
            }
        }
        if (o_.klein) break;
    }
    // Duplex: two compressors of one designation on a frame; the program shows them as "U" types.
    for (int nr = 3; nr <= 8; ++nr) {
        const std::vector<double>& v = qnVolumen[nr];
        for (int i = 0; i < Anzahl(4); ++i) {
            // Takes indices 1, 4, 7 and 10. Sizes 7 and 8 have just ten volumes, so there the
            // fourth type wraps round to index 0, the smallest volume.
            const double hub = v[static_cast<size_t>(i * 3 + 1) % v.size()];
            const QString s = QStringLiteral("QN%1").arg(nr);
            // The displacement is that of the one compressor in the designation, not of the pair.
            Artikel& a = Neu(30, Reihe::UQN, s + QStringLiteral("/%1-4").arg(Code(hub)), s, hub, "d_duplex");
            a.km = hfkw, a.zylinder = nr <= 4 ? 4 : nr <= 6 ? 6 : 8, a.familie = QStringLiteral("UQN");
        }
        if (o_.klein) break;
    }
    // Air-cooled QM, sizes 1 to 5, and its duplex.
    const Groesse qm[] = {
        {1, 3.5, 7.5, 10, 2}, {2, 8, 15, 10, 2}, {3, 16, 28, 10, 4}, {4, 30, 48, 10, 4}, {5, 50, 78, 10, 6}};
    std::map<int, std::vector<double>> qmVolumen;
    for (const Groesse& g : qm) {
        const std::vector<double> v = Reihenvolumen(g.von, g.bis, g.n);
        qmVolumen[g.nr] = v;
        for (int i = 0; i < Anzahl(g.n); ++i) {
            const QString s = QStringLiteral("QM%1").arg(g.nr);
            Artikel& a = Neu(24, Reihe::QM, s + QStringLiteral("/%1-4").arg(Code(v[i])), s, v[i], "d_qm");
            a.km = hfkw, a.zylinder = g.zylinder, a.familie = QStringLiteral("QM");
        }
    }
    for (int nr = 2; nr <= 5; ++nr) {
        for (int i = 0; i < Anzahl(4); ++i) {
            // Indices 0, 3, 6 and 9. This needs ten volumes per size, since there is no wrap-round
            // as in the QN duplex types.
            const double hub = qmVolumen[nr][static_cast<size_t>(i * 3)];
            const QString s = QStringLiteral("QM%1").arg(nr);
            Artikel& a = Neu(29, Reihe::UQM, s + QStringLiteral("/%1-4").arg(Code(hub)), s, hub, "d_duplex");
            a.km = hfkw, a.zylinder = nr <= 2 ? 2 : 4, a.familie = QStringLiteral("UQM");
        }
        if (o_.klein) break;
    }
    // Two-stage QNW: the export carries the designation with " S", which the builder strips.
    for (int nr = 2; nr <= 6; ++nr) {
        // Both arrays start at size 2, hence the index nr - 2.
        const double von[] = {15, 35, 65, 110, 170}, bis[] = {30, 60, 100, 160, 250};
        const std::vector<double> v = Reihenvolumen(von[nr - 2], bis[nr - 2], 4);
        for (int i = 0; i < Anzahl(4); ++i) {
            const QString s = QStringLiteral("QNW%1").arg(nr);
            Artikel& a =
                Neu(26, Reihe::QNW, QStringLiteral("QNW%1%2/%3-4 S").arg(nr).arg(i + 1).arg(Code(v[i])), s,
                    v[i], "d_zweistufig");
            a.km = {"R22", "R404A", "R410A"}, a.zylinder = nr <= 3 ? 4 : 6, a.familie = QStringLiteral("QNW");
        }
        if (o_.klein) break;
    }
    // CO2 and R410A types carry their "X" in the stored designation.
    for (int nr = 1; nr <= 4; ++nr) {
        const double von[] = {2, 4.5, 9, 18}, bis[] = {4, 8, 16, 30};
        const std::vector<double> v = Reihenvolumen(von[nr - 1], bis[nr - 1], 4);
        for (int i = 0; i < Anzahl(4); ++i) {
            const QString s = QStringLiteral("QNX%1").arg(nr);
            Artikel& a =
                Neu(73, Reihe::CO2, s + QStringLiteral("/%1-4 CO2").arg(Code(v[i])), s, v[i], "d_co2");
            a.km = {"R744"}, a.zylinder = nr <= 2 ? 2 : 4, a.familie = QStringLiteral("QN");
        }
        if (o_.klein) break;
    }
    for (int nr = 2; nr <= 5; ++nr) {
        const double von[] = {10, 22, 40, 70}, bis[] = {20, 38, 66, 105};
        const std::vector<double> v = Reihenvolumen(von[nr - 2], bis[nr - 2], 3);
        for (int i = 0; i < Anzahl(3); ++i) {
            const QString s = QStringLiteral("QNX%1").arg(nr);
            Artikel& a =
                Neu(74, Reihe::R410A, s + QStringLiteral("/%1-4 R410A").arg(Code(v[i])), s, v[i], "d_r410a");
            a.km = {"R410A"}, a.zylinder = nr <= 3 ? 4 : 6, a.familie = QStringLiteral("QN");
        }
        if (o_.klein) break;
    }
    // Open compressors J; their designation is the size.
    struct Offen {
        const char* bez;
        double hub;
        int zylinder;
        double nMin, nMax;
    };
    const Offen j[] = {{"J1", 40, 2, 960, 1800},    {"J2", 60, 2, 960, 1800},   {"J3", 85, 4, 960, 1800},
                       {"J4", 120, 4, 500, 1800},   {"J5", 170, 6, 500, 1800},  {"J14", 260, 6, 700, 1800},
                       {"J14H", 300, 6, 700, 1800}, {"J16", 380, 8, 700, 1800}, {"J16H", 440, 8, 700, 1800}};
    for (int i = 0; i < Anzahl(static_cast<int>(std::size(j))); ++i) {
        const QString bez = QLatin1String(j[i].bez);
        // The "H" versions share the size of the plain type: "J14H" belongs to size "J14".
        const QString groesse = bez.endsWith(QLatin1Char('H')) ? bez.chopped(1) : bez;
        Artikel& a = Neu(31, Reihe::J, bez, groesse, j[i].hub, "d_offen");
        a.km = hfkw, a.zylinder = j[i].zylinder, a.nMin = j[i].nMin, a.nMax = j[i].nMax,
        a.familie = QStringLiteral("J");
    }
    // Ammonia: the builder appends " NH3" to the size of groups 51 and 63.
    const Offen jn[] = {{"J2", 60, 2, 960, 1450},  {"J3", 85, 4, 960, 1450},   {"J4", 120, 4, 700, 1450},
                        {"J5", 170, 6, 700, 1450}, {"J14", 260, 6, 700, 1450}, {"J16", 380, 8, 700, 1450}};
    for (int i = 0; i < Anzahl(static_cast<int>(std::size(jn))); ++i) {
        const QString bez = QLatin1String(jn[i].bez);
        // The size goes out without " NH3", since the builder adds it; only the designation
        // carries it here.
        Artikel& a = Neu(51, Reihe::JNH3, bez + QStringLiteral(" NH3"), bez, jn[i].hub, "d_nh3");
        a.km = {"R717"}, a.zylinder = jn[i].zylinder, a.nMin = jn[i].nMin, a.nMax = jn[i].nMax,
        a.familie = QStringLiteral("J");
    }
    // Open two-stage WY, exported with " S" like the QNW.
    for (int nr = 2; nr <= 5; ++nr) {
        for (int i = 0; i < Anzahl(2); ++i) {
            // Two displacements per size, the second 35 % larger: 120 and 162 m³/h for WY2.
            const double hub = 60.0 * nr * (1 + 0.35 * i);
            const QString s = QStringLiteral("WY%1").arg(nr);
            Artikel& a = Neu(23, Reihe::WY, s + QStringLiteral("/%1 S").arg(Code(hub)), s, hub, "d_offen2");
            a.km = {"R22", "R404A", "R410A"}, a.zylinder = nr <= 3 ? 6 : 8, a.nMin = 700, a.nMax = 1800,
            a.familie = QStringLiteral("J");
        }
        if (o_.klein) break;
    }
    // Vehicle compressors: the size is the series, the number after the slash the displacement in
    // cm³; "K" and "N" versions and, for most sizes, the "MX" version.
    struct Fahrzeug {
        int nr;
        int ccm[2];
    };
    const Fahrzeug bus[] = {
        {20, {280, 330}}, {26, {390, 450}}, {30, {460, 520}}, {40, {590, 655}}, {50, {760, 850}}};
    for (const Fahrzeug& f : bus) {
        for (int c = 0; c < Anzahl(2); ++c) {
            QStringList endungen = {QStringLiteral("K"), QStringLiteral("N")};
            if (f.nr != 26) endungen << QStringLiteral("MX");
            for (const QString& e : endungen) {
                // The versions below become separate articles, so the small catalogue stops after
                // the first.
                if (o_.klein && e != QLatin1String("K")) continue;
                const QString s = QStringLiteral("W%1").arg(f.nr);
                // Reverses the calculation in Neu: 280 cm³ give 24.36 m³/h at 1450 1/min.
                const double hub = f.ccm[c] * 1e-6 * 1450 * 60;
                Artikel& a =
                    Neu(33, Reihe::WBus, s + QStringLiteral("/%1 %2").arg(f.ccm[c]).arg(e), s, hub, "d_bus");
                // Puts the exact catalogue value back over the one Neu derived from the
                // displacement.
                a.ccm = f.ccm[c], a.km = {"R134a", "R407C", "R22"}, a.zylinder = f.nr >= 40 ? 6 : 4;
                a.familie = QStringLiteral("W");
                // The speed limit depends on the version: 3500 for "K", 3000 for "N" and 2600 for
                // "MX".
                a.nMin = 500, a.nMax = e == QLatin1String("MX")  ? 2600
                                       : e == QLatin1String("K") ? 3500
                                                                 : 3000;
            }
        }
        if (o_.klein) break;
    }
    const Fahrzeug transport[] = {{1, {110, 140}}, {2, {170, 215}}, {3, {250, 300}}, {4, {340, 400}}};
    for (const Fahrzeug& f : transport) {
        for (int c = 0; c < Anzahl(2); ++c)
            for (const QString& e : {QStringLiteral("K"), QStringLiteral("N")}) {
                if (o_.klein && e != QLatin1String("K")) continue;
                const QString s = QStringLiteral("W%1").arg(f.nr);
                const double hub = f.ccm[c] * 1e-6 * 1450 * 60;
                Artikel& a = Neu(66, Reihe::WTrans, s + QStringLiteral("/%1 %2").arg(f.ccm[c]).arg(e), s, hub,
                                 "d_transport");
                // Integer division makes the cylinders even: sizes 1 to 4 get 2, 4, 4 and 6.
                a.ccm = f.ccm[c], a.km = {"R134a", "R22", "R404A", "R407C"}, a.zylinder = 2 + f.nr / 2 * 2;
                a.familie = QStringLiteral("W"), a.nMin = 500, a.nMax = 3000;
            }
        if (o_.klein) break;
    }
    // Open motor compressors.
    const double cw[] = {45, 60, 85, 120, 170, 240, 330, 450};
    for (int i = 0; i < Anzahl(static_cast<int>(std::size(cw))); ++i) {
        const QString s = QStringLiteral("CW%1").arg(i + 1);
        Artikel& a = Neu(65, Reihe::CW, s + QStringLiteral("/%1").arg(Code(cw[i])), s, cw[i], "d_cw");
        a.km = {"R134a", "R22", "R404A", "R407C"},
        a.zylinder = i < 3   ? 4
                     : i < 6 ? 6
                             : 8,
        a.familie = QStringLiteral("J");
    }
    // Runs over the finished list, so the references stay valid. Leistungen must come first,
    // because Motoren sizes the motor by the maxP found there.
    for (Artikel& a : artikel_) {
        Leistungen(a);
        Motoren(a);
    }
}

// Fits the capacity records of one compressor: the model is evaluated on a 2.5 K grid over the
// red polygon (which holds the others), and checked between the grid points.
void Aufbau::Leistungen(Artikel& a) {
    for (const QString& km : a.km) {
        Leistungsdaten l;
        l.id = naechsteLeistung_++;
        l.artikel = a.id;
        l.kaeltemittel = km;
        l.bewertung = BewertungFuer(a.reihe);
        l.modell = a.modell;
        l.modell.polytrop = Polytrop(km);
        const Grenzen g = GrenzenFuer(a.reihe, km);
        l.blau = BlauesPolygon(g);
        if (!OhneStrich(a.reihe, km)) l.strich = GestricheltesPolygon(g);
        l.rot = RotesPolygon(l.strich.empty() ? l.blau : l.strich);

        // The states object counts its errors. Comparing with the count before this refrigerant
        // shows whether a state asked for since then has failed.
        const int fehlerVorher = z_.Fehler();
        auto modell = [&](Punkt p) {
            const Leistung r =
                ModellRechnen(l.modell, z_.Holen(km, l.bewertung, l.modell.zweistufig, p.t0, p.tc));
            // Written as !(x > 0) so that a NaN is rejected too; x <= 0 would let it pass.
            if (z_.Fehler() != fehlerVorher || !(r.q0 > 0) || !(r.p > 0))
                throw SelkonError(QStringLiteral("%1 with %2 has no valid state at t0 %3, tc %4")
                                      .arg(a.bez1, km)
                                      .arg(p.t0)
                                      .arg(p.tc));
            return r;
        };
        std::vector<Stuetzwert> q, p;
        for (const Punkt& x : Rasterpunkte(l.rot, 2.5, 0, true)) {
            const Leistung r = modell(x);
            q.push_back({x.t0, x.tc, r.q0});
            p.push_back({x.t0, x.tc, r.p});
            // Runs on across the refrigerants, so in the end the motor fits the most demanding
            // one.
            a.maxP = std::max(a.maxP, r.p);
        }
        const Anpassung fq = PolynomAnpassen(q), fp = PolynomAnpassen(p);
        l.q = fq.poly, l.p = fp.poly;
        l.fehlerQ = fq.maxFehler, l.fehlerP = fp.maxFehler;
        // Shifted by half a grid step, so the polynomials are tested where they were not fitted. A
        // fit that swings between the grid points shows up here.
        for (const Punkt& x : Rasterpunkte(l.rot, 2.5, 1.25, false)) {
            const Leistung r = modell(x);
            // Relative deviation: a fitted 10.1 kW against 10.0 kW from the model counts as 0.01.
            l.fehlerQ = std::max(l.fehlerQ, std::abs(l.q.Wert(x.t0, x.tc) / r.q0 - 1));
            l.fehlerP = std::max(l.fehlerP, std::abs(l.p.Wert(x.t0, x.tc) / r.p - 1));
        }
        const QString name = a.bez1 + QLatin1Char(' ') + km;
        if (l.fehlerQ > k_.maxFehlerQ) k_.maxFehlerQ = l.fehlerQ, k_.schlechtesterQ = name;
        if (l.fehlerP > k_.maxFehlerP) k_.maxFehlerP = l.fehlerP, k_.schlechtesterP = name;
        // The size before the push is the index of the new record, so these two lines must keep
        // their order. Indices are stored because the growing vector can move its records.
        a.leistung.push_back(static_cast<int>(k_.leistung.size()));
        k_.leistung.push_back(l);
    }
}

// Returns the ID of the motor with this power and voltage text and creates its record on first
// use. The record holds the locked-rotor currents that suit the starting method and a cubic
// polynomial for the current over the power input.
int Aufbau::Motor(double kw, const QString& spannung) {
    const auto schluessel = std::make_pair(kw, spannung);
    const auto it = motoren_.find(schluessel);
    if (it != motoren_.end()) return it->second;
    // Taken before the entry is added, so IDs start at 1 and match the order of the records in
    // Motors.
    const int id = static_cast<int>(motoren_.size()) + 1;
    motoren_.emplace(schluessel, id);

    // Current of a three-phase motor: the active part follows the power input, the reactive part
    // grows from the magnetising current with the load.
    const double volt = spannung.startsWith(QLatin1String("460")) ? 460 : 400;
    // Power input at an assumed efficiency of 0.88: 11 kW on the shaft need 12.5 kW.
    const double pNenn = kw / 0.88;
    // With a power factor of 0.85 the 12.5 kW draw about 21.2 A at 400 V.
    const double iNenn = pNenn * 1000 / (std::sqrt(3.0) * volt * 0.85);
    std::vector<std::pair<double, double>> kennlinie;
    for (int i = 0; i <= 30; ++i) {
        // 31 points from 5 % to 160 % of the rated input, so the polynomial also covers overload.
        const double p = pNenn * (0.05 + 1.55 * i / 30);
        const double wirk = p * 1000 / (std::sqrt(3.0) * volt);
        // 0.527 is the sine that belongs to the cosine 0.85. At rated load the bracket is 1, and
        // both parts together give back the rated current.
        const double blind = iNenn * 0.527 * (0.55 + 0.45 * (p / pNenn) * (p / pNenn));
        kennlinie.emplace_back(p, std::hypot(wirk, blind));
    }
    const std::vector<double> s = Ausgleichspolynom(kennlinie, 3);
    // Locked-rotor current, 6.5 times the rated one: 21.2 A give 138.0 A.
    const double anlauf = std::round(iNenn * 6.5 * 10) / 10;

    Satz m;
    QString name = QStringLiteral("DM-%1").arg(QString::number(kw));
    // The order of the tests matters for the name and must agree with the voltage texts that
    // Motoren passes in.
    if (spannung.contains(QLatin1String("PW")))
        name += QStringLiteral("-PW");
    else if (spannung.contains(QLatin1String("YY")))
        name += QStringLiteral("-84");
    else if (spannung.startsWith(QLatin1String("460")))
        name += QStringLiteral("-60");
    m.Ganz("ID", id).Text("Name", name).Text("Spannung", spannung);
    if (spannung.contains(QLatin1String("PW"))) {
        // Part-winding start: the first winding alone draws 60 % of the full current.
        m.Zahl("BlockierterRotrstromWicklung1", std::round(anlauf * 0.6 * 10) / 10);
        m.Zahl("BlockierterRotrstromWicklung1u2", anlauf);
    } else if (spannung.contains(QLatin1String("S"))) {
        // Any text with an "S" has a star connection, which draws a third of the delta current:
        // 138.0 A become 46.0 A.
        m.Zahl("BlockierterRotrstromStern", std::round(anlauf / 3 * 10) / 10);
        m.Zahl("BlockierterRotrstromDreieck", anlauf);
    } else {
        m.Zahl("BlockierterRotrstromDreieck", anlauf);
    }
    // The constant term comes first, in ElektrStrom1, and the cubic one last. Beschreibungen
    // evaluates them in this order.
    for (int i = 0; i < 4; ++i)
        m.Zahl(QStringLiteral("ElektrStrom%1").arg(i + 1), s[static_cast<size_t>(i)]);
    m.Zahl("MotorPower", kw);
    k_.tabellen[QStringLiteral("Motors")].push_back(m);
    return id;
}

void Aufbau::Motoren(Artikel& a) {
    // Open compressors are driven from outside and get no motor.
    if (a.modell.etaMotor <= 0) return;
    // maxP is the electrical input for these machines, so the efficiency turns it into shaft
    // power.
    const double welle = a.maxP * a.modell.etaMotor;
    // Starts with the largest size, which stays when the shaft power is beyond the whole list.
    double kw = kNormmotoren[std::size(kNormmotoren) - 1];
    for (double n : kNormmotoren)
        if (n >= 0.85 * welle) {
            kw = n;
            break;
        }
    a.motorKW = kw;
    // Pole-changing types have their own winding. The others go by power: up to 4 kW direct start,
    // below 30 kW star-delta, from 30 kW part winding.
    QString spannung = a.reihe == Reihe::Polig ? QStringLiteral("400V D/YY")
                       : kw <= 4               ? QStringLiteral("230V D/400V S")
                       : kw < 30               ? QStringLiteral("400V S/D")
                                               : QStringLiteral("400V PW");
    // Must be added before the 60 Hz motor, because the first entry counts as the standard one.
    a.motoren.push_back(Motor(kw, spannung));
    // Every third larger type is also offered with a 60 Hz motor.
    if (kw >= 5.5 && a.reihe != Reihe::Polig && a.id % 3 == 0)
        a.motoren.push_back(Motor(kw, QStringLiteral("460V S/D (60 Hz)")));
}

// Adds the sets and condensing units on top of the finished compressors. Most refer to the data of
// their compressor through basis and basisDaten and have neither capacity records nor motors of
// their own.
void Aufbau::SaetzeUndAggregate() {
    // The compressor of a set or unit is a type of the base series; the designation replaces the
    // series letters by the set letters and ends with " RU" (with receiver) or " L" (air-cooled
    // condenser).
    auto basen = [&](Reihe r, int jeGroesse) {
        std::vector<int> ids;
        std::map<QString, int> zaehler;
        for (const Artikel& a : artikel_)
            if (a.reihe == r && zaehler[a.groesse]++ < jeGroesse) ids.push_back(a.id);
        if (o_.klein && ids.size() > 1) ids.resize(1);
        return ids;
    };
    struct Art {
        int gruppe;
        Reihe basis;
        int jeGroesse;
        const char* praefix;
        const char* endung;
        const char* beschreibung;
    };
    const Art arten[] = {{54, Reihe::QM, 2, "VQM", " RU", "d_satz"},
                         {55, Reihe::QM, 2, "VQM", " L", "d_luko"},
                         {56, Reihe::QN, 2, "VQN", " RU", "d_satz"},
                         {57, Reihe::QN, 2, "VQN", " L", "d_luko"}};
    // How many VQN condensing units still get capacity records of their own. Counted down below.
    int eigeneDaten = o_.klein ? 1 : 4;
    for (const Art& art : arten) {
        std::vector<int> ids = basen(art.basis, art.jeGroesse);
        // Sizes 1 of both series only as condensing units; 8 only as sets.
        for (int bid : ids) {
            // A copy, not a reference: the Neu below can move the list and would leave a reference
            // dangling.
            const Artikel b = Finden(bid);
            // Drops the two series letters, so "QN4/555-4" becomes "VQN4/555-4 RU" or "VQN4/555-4
            // L".
            const QString rest = b.bez1.mid(2); // "4/555-4"
            const QString nr = b.groesse.mid(2);
            if (!o_.klein && art.endung == QLatin1String(" L") && nr == QLatin1String("8")) continue;
            if (!o_.klein && art.endung == QLatin1String(" RU") && nr == QLatin1String("1")) continue;
            Artikel& a =
                Neu(art.gruppe, Reihe::Satz, QLatin1String(art.praefix) + rest + QLatin1String(art.endung),
                    QLatin1String(art.praefix) + nr, b.hub, art.beschreibung);
            a.basis = bid, a.basisDaten = true, a.km = b.km, a.zylinder = b.zylinder;
            a.familie = QLatin1String(art.praefix), a.zertifikat = b.zertifikat;
            // The model is copied for its motor efficiency, by which ArtikelSaetze tells open from
            // semi-hermetic machines.
            a.modell = b.modell, a.motorKW = b.motorKW, a.ccm = b.ccm;
            if (art.gruppe == 57 && eigeneDaten > 0) {
                // A few units carry their compressor's data as records of their own.
                --eigeneDaten;
                // From here on the article stands on its own, so it needs motors and records that
                // carry its own ID.
                a.basisDaten = false;
                a.motoren = b.motoren;
                for (int li : b.leistung) {
                    // Copied first, since the push below can move the records. Only ID and article
                    // change; the polynomials stay equal to those of the compressor.
                    Leistungsdaten l = k_.leistung[static_cast<size_t>(li)];
                    l.id = naechsteLeistung_++;
                    l.artikel = a.id;
                    a.leistung.push_back(static_cast<int>(k_.leistung.size()));
                    k_.leistung.push_back(l);
                }
            }
            // Uses the reference from Neu, which is still good because no article has been added
            // since.
            if (art.endung == QLatin1String(" L")) Kondensator(a, b);
        }
    }
    // Open sets JRX on J compressors, and their ammonia versions.
    for (Reihe r : {Reihe::J, Reihe::JNH3}) {
        // One type per size. The plain type stands before its "H" version and is the one taken.
        for (int bid : basen(r, 1)) {
            const Artikel b = Finden(bid);
            if (b.bez1.endsWith(QLatin1Char('H'))) continue;
            if (r == Reihe::JNH3 && b.groesse == QLatin1String("J5")) continue;
            // "J14" gives "14", so the set is called "JRX14".
            const QString nr = b.groesse.mid(1);
            const bool nh3 = r == Reihe::JNH3;
            Artikel& a = Neu(nh3 ? 63 : 32, Reihe::Satz,
                             QStringLiteral("JRX") + nr + (nh3 ? QStringLiteral(" NH3") : QString()),
                             QStringLiteral("JRX") + nr, b.hub, nh3 ? "d_jrx_nh3" : "d_jrx");
            a.basis = bid, a.basisDaten = true, a.km = b.km, a.zylinder = b.zylinder;
            // The familie is replaced so that the pictures are drawn as a set, while the model
            // still marks the machine as open.
            a.familie = QStringLiteral("JRX"), a.zertifikat = b.zertifikat, a.modell = b.modell;
            a.nMin = b.nMin, a.nMax = b.nMax;
        }
    }
}

// Heat rejection as the program computes it, on the record's polynomials.
double WaermeabgabeIntern(const Leistungsdaten& l, bool luftgekuehlt, double t0, double tc) {
    // With air-cooled compressors only 80 % of the power input reaches the condenser: 20 kW
    // capacity and 10 kW input give 28 kW, otherwise 30 kW.
    return l.q.Wert(t0, tc) + (luftgekuehlt ? 0.8 : 1.0) * l.p.Wert(t0, tc);
}

// Creates the condenser of one unit: its name record, the link to the article, and one coefficient
// record per refrigerant. The same data goes into kondensatoren and aggregate, from which
// BalancePruefen works. The compressor must have R404A data.
void Aufbau::Kondensator(Artikel& einheit, const Artikel& basis) {
    const bool luft = basis.reihe == Reihe::QM;
    // Points into k_.leistung, which is safe here only because nothing in this method adds
    // capacity records.
    const Leistungsdaten* auslegung = nullptr;
    for (int li : basis.leistung)
        if (k_.leistung[static_cast<size_t>(li)].kaeltemittel == QLatin1String("R404A"))
            auslegung = &k_.leistung[static_cast<size_t>(li)];
    if (!auslegung) throw SelkonError(QStringLiteral("%1 has no R404A data").arg(basis.bez1));
    // Sized for 11 K between condensing and air temperature at t0 -10 °C and 32 °C air.
    const double c = WaermeabgabeIntern(*auslegung, luft, -10, 43) / 11;

    // One condenser per unit, numbered by the table size before the record is added.
    const int id = static_cast<int>(k_.tabellen[QStringLiteral("AirCooledCondensers")].size()) + 1;
    Satz s;
    // The number in the name is 15 times the heat flow per kelvin, padded to three digits: 3 kW/K
    // as seventh condenser gives "LKV 045-7".
    s.Ganz("ID", id).Text(
        "Name", QStringLiteral("LKV %1-%2").arg(std::lround(c * 15), 3, 10, QLatin1Char('0')).arg(id));
    k_.tabellen[QStringLiteral("AirCooledCondensers")].push_back(s);
    Satz link;
    link.Ganz("LuftkondensatorID", id).Ganz("ArtikelID", einheit.id);
    k_.tabellen[QStringLiteral("AirCooledCondenserArticle")].push_back(link);
    einheit.kondensator = id;

    for (const QString& km : basis.km) {
        // The heat transfer differs a little between refrigerants.
        const double f = km == QLatin1String("R22")     ? 1.03
                         : km == QLatin1String("R134a") ? 0.97
                         : km == QLatin1String("R407C") ? 0.96
                                                        : 1.0;
        Kondensatordaten kd;
        kd.id = id;
        kd.kaeltemittel = km;
        // Equal coefficients of opposite sign make the capacity proportional to tc - tle. With 3
        // kW/K and the R22 factor 1.03, a difference of 11 K gives 34 kW.
        kd.k[1] = c * f, kd.k[2] = -c * f;
        k_.kondensatoren.push_back(kd);
        Satz r;
        r.Ganz("ID",
               static_cast<long long>(k_.tabellen[QStringLiteral("AirCooledCondenserRefrigerant")].size()) +
                   1)
            .Ganz("LuftkondensatorID", id)
            .Ganz("KaeltemittelID", KaeltemittelID(km));
        for (int i = 0; i < 4; ++i)
            r.Zahl(QStringLiteral("KondensLeistung%1").arg(i + 1), kd.k[i]);
        k_.tabellen[QStringLiteral("AirCooledCondenserRefrigerant")].push_back(r);
    }
    k_.aggregate.push_back({einheit.id, basis.id, id, einheit.bez1});
}

// Counts how many balance points of the condensing units leave the blue envelope. The result only
// goes into the log; a point outside does not stop the build.
void Aufbau::BalancePruefen() {
    for (const Aggregatdaten& ag : k_.aggregate) {
        const Artikel& b = Finden(ag.basis);
        for (const Kondensatordaten& kd : k_.kondensatoren) {
            if (kd.id != ag.kondensator) continue;
            const Leistungsdaten* l = nullptr;
            for (int li : b.leistung)
                if (k_.leistung[static_cast<size_t>(li)].kaeltemittel == kd.kaeltemittel)
                    l = &k_.leistung[static_cast<size_t>(li)];
            if (!l) continue;
            // R134a is checked at a higher evaporating temperature than the other refrigerants.
            const double t0 = kd.kaeltemittel == QLatin1String("R134a") ? -10 : -20;
            for (double tle : {25.0, 32.0, 43.0}) {
                const double tc = Gleichgewicht(*l, b.reihe == Reihe::QM, kd, t0, tle);
                ++k_.balancePunkte;
                // tc == tc is false only for NaN, the sign that Gleichgewicht found no solution.
                // Such a point counts as outside, and the polygon test is then not reached.
                if (!(tc == tc) || !ImPolygon(l->blau, {t0, tc}, 1e-6)) ++k_.balanceAusserhalb;
            }
        }
    }
}

void Aufbau::Geister() {
    // Records that repeat an article elsewhere in the tree: the roots show a type of their family,
    // and the transport node repeats a few bus types.
    auto geist = [&](int gruppe, int ziel) {
        // A copy, because Neu can move the list while its fields are still needed below.
        const Artikel z = Finden(ziel);
        Artikel& a = Neu(gruppe, z.reihe, z.quelle, z.groesse, z.hub, z.beschreibung);
        // The reference is all that matters to the program; such an article gets no capacity
        // records, motors or descriptions.
        a.ghost = ziel, a.ccm = z.ccm, a.familie = z.familie;
        a.motorKW = z.motorKW, a.nMin = z.nMin, a.nMax = z.nMax;
    };
    // Skips repeated articles, since they carry the series of the article they point to.
    auto erster = [&](Reihe r) {
        for (const Artikel& a : artikel_)
            if (a.reihe == r && a.ghost == 0) return a.id;
        throw SelkonError(QStringLiteral("no article of a series"));
    };
    const int qn = erster(Reihe::QN), j = erster(Reihe::J), w = erster(Reihe::WBus);
    geist(58, qn);
    geist(38, j);
    geist(39, w);
    int n = 0;
    // Fixed before the loop. Each call of geist appends another bus type, which must not be
    // visited again. The list is read by index because it moves as it grows.
    const int anzahl = static_cast<int>(artikel_.size());
    for (int i = 0; i < anzahl && n < (o_.klein ? 1 : 4); ++i)
        if (artikel_[static_cast<size_t>(i)].reihe == Reihe::WBus &&
            artikel_[static_cast<size_t>(i)].quelle.endsWith(QLatin1String(" K"))) {
            geist(66, artikel_[static_cast<size_t>(i)].id);
            ++n;
        }
}

// Gives each product group its tender text ID, counted from 1001 in the order of first use.
// ArtikelSaetze fills the map and Gruppen writes the texts, so ArtikelSaetze has to run first.
int Aufbau::TextFuer(int gruppe) {
    const auto it = texte_.find(gruppe);
    if (it != texte_.end()) return it->second;
    const int id = 1001 + static_cast<int>(texte_.size());
    texte_.emplace(gruppe, id);
    return id;
}

// --- tables ------------------------------------------------------------------------------------

QString Teilenummer(int id) {
    // Five digits with leading zeros: article 17 gets "10017". The remainder keeps five digits for
    // high IDs too, so 98999 gives "08999", and the numbers stay distinct over the range that
    // --scale allows.
    return QStringLiteral("%1").arg((10000 + id) % 100000, 5, 10, QLatin1Char('0'));
}

// Writes the article records and, on the way, stores picture names and text IDs in the articles.
// Bilder and Gruppen depend on these.
void Aufbau::ArtikelSaetze() {
    auto& t = k_.tabellen[QStringLiteral("Articles")];
    for (Artikel& a : artikel_) {
        if (a.ghost == 0) {
            // Every fourth picture is named as the maker's drawing office delivers it (.tif); the
            // program looks for the .jpg of the same name. Duplex types share their designation with
            // the single compressor, sets and units their size with each other: their pictures get
            // names of their own.
            const QString duplex = a.gruppe == 29 || a.gruppe == 30 ? QStringLiteral("U") : QString();
            // Distinguishes the drawings of units and sets of one size: "M_VQM3_L" and
            // "M_VQM3_RU".
            const QString art = a.reihe != Reihe::Satz ? QString()
                                : a.kondensator        ? QStringLiteral("_L")
                                                       : QStringLiteral("_RU");
            a.bild = duplex + Dateiname(a.bez1) +
                     (a.id % 4 == 0 ? QStringLiteral(".tif") : QStringLiteral(".jpg"));
            a.mass = QStringLiteral("M_") + duplex + Dateiname(a.groesse) + art +
                     (a.id % 3 == 0 ? QStringLiteral(".TIF") : QStringLiteral(".jpg"));
            // By group, so all types of a family share one tender text.
            a.text = TextFuer(a.gruppe);
        } else {
            // Repeated articles were added last, so the article they point to has already been
            // given its names in this loop.
            const Artikel& ziel = Finden(a.ghost);
            a.bild = ziel.bild, a.mass = ziel.mass, a.text = ziel.text;
        }
        // For open machines maxP already is shaft power; for the others it is multiplied by the
        // motor efficiency in the record below.
        const bool offen = a.modell.etaMotor <= 0;
        Satz s;
        s.Ganz("ID", a.id)
            .Text("Teilenummer", Teilenummer(a.id))
            .Ganz("Produktgruppe", a.gruppe)
            .Text("Basisartikel", QString::number(a.basis))
            .Text("ZuletztGeaendertVon", kBearbeiter)
            .Text("ZuletztGeaendertAm", kStand)
            .Text("ZuletztImportiertAm", kStand)
            .Ja("Aktiv", true)
            .Text("Bezeichnung1", a.quelle)
            .Sprachen("Bezeichnung2", Wort(a.beschreibung))
            .Text("Bild", a.bild)
            .Text("Masszeichnung", a.mass)
            .Zahl("MaximaleAntriebsleistung", std::round(a.maxP * (offen ? 1 : a.modell.etaMotor) * 10) / 10)
            .Text("Baugroesse", a.groesse)
            .Zahl("Hubvolumen", std::round(a.hub * 10) / 10)
            .Zahl("MinUmdreh", a.nMin)
            .Zahl("MaxUmdreh", a.nMax)
            .Ganz("GhostPointer", a.ghost)
            .Ja("UseBaseArticleSelkonData", a.basisDaten)
            .Zahl("HubraumCCM", std::round(a.ccm))
            .Ganz("TextResourceID", a.text);
        if (a.motorKW > 0)
            s.Zahl("NominalleistungMotorKW", a.motorKW)
                .Zahl("NominalleistungMotorPS", std::round(a.motorKW * 13.6) / 10);
        // Only real compressors name a predecessor: "QN4/555-4" gets "SQN4-555-4".
        if (a.ghost == 0 && a.basis == 0)
            s.Text("Vorgaengertyp",
                   QStringLiteral("S") +
                       QString(a.bez1).remove(QLatin1Char(' ')).replace(QLatin1Char('/'), QLatin1Char('-')));
        t.push_back(s);
    }
}

// Writes one record per capacity entry of the catalogue, including the copies that some units own.
void Aufbau::LeistungsSaetze() {
    auto& t = k_.tabellen[QStringLiteral("CapacityData")];
    for (const Leistungsdaten& l : k_.leistung) {
        Satz s;
        s.Ganz("ID", l.id)
            .Ganz("ArtikelID", l.artikel)
            .Ganz("KaeltemittelID", KaeltemittelID(l.kaeltemittel));
        auto polygon = [&](const char* basis, const Polygon& p) {
            for (int i = 0; i < 10; ++i) {
                // Stored closed: the point after the last corner repeats the first.
                const bool da = !p.empty() && i <= static_cast<int>(p.size());
                const Punkt x = da ? p[static_cast<size_t>(i) % p.size()] : Punkt{};
                // The unused points of an existing polygon are left out. For an empty polygon all
                // ten are written with a default point.
                if (!da && !p.empty()) continue;
                s.Zahl(QStringLiteral("%1%2to").arg(QLatin1String(basis)).arg(i + 1), x.t0);
                s.Zahl(QStringLiteral("%1%2tc").arg(QLatin1String(basis)).arg(i + 1), x.tc);
            }
        };
        polygon("KoordBlau", l.blau);
        polygon("KoordStrich", l.strich);
        polygon("KoordRot", l.rot);
        for (int i = 0; i < 10; ++i) {
            // The coefficient order is that of PolynomAnpassen, with capacity and power side by
            // side in the same numbering.
            s.Zahl(QStringLiteral("Kaelteleistung%1").arg(i + 1), l.q.c[static_cast<size_t>(i)]);
            s.Zahl(QStringLiteral("Antriebsleistung%1").arg(i + 1), l.p.c[static_cast<size_t>(i)]);
        }
        s.Zahl("Sauggaswert", l.bewertung.wert)
            .Ja("SauggasFlag", l.bewertung.absolut)
            .Text("Norm", QStringLiteral("EN 12900"));
        s.Sprachen("InformationText1",
                   l.bewertung.absolut
                       ? Wort("info_20c")
                       : Einsetzen(Wort("info_ueberhitzung"), Ueberall(QString::number(l.bewertung.wert))));
        if (!l.strich.empty()) s.Sprachen("InformationText2", Wort("info_strich"));
        // These IDs are positions in the legend list of Stammtabellen: 1 for 20 °C suction gas, 2
        // and 3 for 10 K and 20 K superheat, 4 for the dashed range, 5 for the red one. 0 stands
        // for no entry.
        s.Ganz("LegendTextID1", l.bewertung.absolut ? 1 : l.bewertung.wert == 10 ? 2 : 3);
        s.Ganz("LegendTextID2", l.strich.empty() ? 0 : 4);
        s.Ganz("LegendTextID3", 5);
        s.Ganz("TextResourceID1", 0).Ganz("TextResourceID2", 0);
        t.push_back(s);
    }
}

// Technical values, scope of delivery, accessories, connections and certificates of one article;
// a set or unit shows those of its compressor (`technik`) with its own additions.
void Aufbau::Beschreibungen(const Artikel& a, const Artikel& technik) {
    const Reihe r = technik.reihe;
    const bool offen = technik.modell.etaMotor <= 0;
    const bool fahrzeug = r == Reihe::WBus || r == Reihe::WTrans;
    // The reference stays valid while other tables are created below, because a std::map does not
    // move its elements.
    auto& werte = k_.tabellen[QStringLiteral("TechnValue")];
    auto wert = [&](int beschreibung, const T10& text, int fussnote = 0) {
        Satz s;
        s.Ganz("ID", naechsterSatz_++)
            .Ganz("Teilenummer", a.id)
            .Ganz("BeschreibungID", beschreibung)
            .Sprachen("Wert", text);
        s.Ja("Aktiv", true);
        // Footnote 0 means none, and then the field is left out.
        if (fussnote) s.Ganz("FussnoteID", fussnote);
        werte.push_back(s);
    };
    const double hub = technik.hub;
    wert(301, Zahl10(hub, 1), offen ? 0 : 1);
    // Speed rises with the mains frequency, 60 to 50 Hz: 55.5 m³/h become 66.6. Open machines have
    // a speed range instead.
    if (!offen) wert(302, Zahl10(hub * 1.2, 1), 1);
    if (r == Reihe::QNW)
        wert(336, JeSprache([&](int s) {
                 // The high-pressure stage is given half the displacement of the low-pressure
                 // stage.
                 return ZahlText(hub, 1, s) + QStringLiteral(" / ") + ZahlText(hub * 0.5, 1, s);
             }));
    if (r == Reihe::WY)
        wert(340, JeSprache([&](int s) {
                 return ZahlText(hub, 1, s) + QStringLiteral(" / ") + ZahlText(hub * 0.5, 1, s);
             }));
    wert(303, Ueberall(QString::number(technik.zylinder)));
    // Guards the division below against a missing cylinder number.
    const double zyl = std::max(technik.zylinder, 1);
    // Bore from the volume per stroke, with a stroke of 0.8 times the bore. 55.5 m³/h on four
    // cylinders at 1450 1/min give about 63 mm bore and 51 mm stroke.
    const double bohrung = std::cbrt(hub / 3600 / (1450.0 / 60) / zyl / (M_PI / 4 * 0.8)) * 1000;
    wert(304, JeSprache([&](int) {
             return QStringLiteral("%1 x %2").arg(std::lround(bohrung)).arg(std::lround(bohrung * 0.8));
         }));
    if (fahrzeug) wert(312, Ueberall(QString::number(std::lround(technik.ccm))));
    // Mineral oil is named only for machines that run on ammonia alone.
    const bool mineral = technik.km.size() == 1 && technik.km[0] == QLatin1String("R717");
    wert(305, Zahl10(std::round((0.8 + 0.025 * hub) * 10) / 10, 1));
    wert(314, Wort(mineral ? "w_mineraloel" : "w_esteroel"));
    // For a duplex only the part that depends on displacement counts twice: 55.5 m³/h weigh 140 kg
    // as a single machine and 246 kg as a pair. Sets and units add their factor below.
    double gewicht = 35 + 1.9 * hub * (r == Reihe::UQN || r == Reihe::UQM ? 2 : 1);
    if (a.reihe == Reihe::Satz) gewicht *= a.kondensator ? 1.8 : 1.4;
    wert(306, Zahl10(std::round(gewicht), 0), 2);
    if (!offen && technik.motorKW > 0) {
        const Satz* motor = nullptr;
        // The pointer leads into the Motors table, which nothing here enlarges. Motor adds the
        // record when it gives out an ID, so the search finds it.
        for (const Satz& m : k_.tabellen[QStringLiteral("Motors")])
            if (m.Wert("ID").toInt() == technik.motoren.front()) motor = &m;
        // The table stores star as "S"; the data sheet shows "Y", so "400V S/D" becomes "400V
        // Y/D".
        const QString spannung = QString(motor->Wert("Spannung")).replace(QLatin1Char('S'), QLatin1Char('Y'));
        wert(307, Ueberall(spannung));
        double strom = 0;
        // Evaluates the cubic current polynomial from the highest coefficient down, at the largest
        // power input.
        for (int i = 3; i >= 0; --i)
            strom = strom * technik.maxP + motor->Wert(QStringLiteral("ElektrStrom%1").arg(i + 1)).toDouble();
        // Rounded up, so the stated maximum is not below the calculated one: 21.23 A become 21.3
        // A.
        wert(308, Zahl10(std::ceil(strom * 10) / 10, 1));
        const bool stern = !motor->Wert("BlockierterRotrstromStern").isEmpty();
        wert(309,
             Zahl10(
                 motor->Wert(stern ? "BlockierterRotrstromStern" : "BlockierterRotrstromDreieck").toDouble(),
                 1),
             stern ? 3 : 0);
        wert(310, Zahl10(technik.motorKW, 1));
    }
    if (offen) wert(311, Ueberall(QStringLiteral("%1 - %2").arg(technik.nMin).arg(technik.nMax)), 4);
    // Grows by 9 dB(A) per tenfold displacement: 80 dB(A) at 100 m³/h.
    wert(313, Zahl10(std::round(62 + 9 * std::log10(hub)), 0));

    // Scope of delivery and accessories (text block IDs).
    std::vector<int> lieferung = {1, 2};
    if (!offen) lieferung.insert(lieferung.end(), {3, 4});
    lieferung.push_back(offen ? 10 : 5);
    lieferung.push_back(6);
    if (a.reihe == Reihe::Satz) {
        lieferung.push_back(a.kondensator ? 8 : 7);
        lieferung.push_back(9);
    }
    for (int block : lieferung) {
        Satz s;
        s.Ganz("ID", naechsterSatz_++).Ganz("Teilenummer", a.id).Ganz("TextID", block);
        k_.tabellen[QStringLiteral("ShipmentVolumes")].push_back(s);
    }
    // Positions in the AccTexts list of Stammtabellen, under the same rule.
    std::vector<int> zubehoer;
    if (fahrzeug)
        zubehoer = {7, 2};
    else if (offen)
        zubehoer = {6, 2, 4};
    else
        zubehoer = {1, 2, 5};
    if (r == Reihe::QM || r == Reihe::UQM) zubehoer.push_back(3);
    // Two-stage machines get it at any size, others only with a motor and more than 100 m³/h.
    if (r == Reihe::QNW || r == Reihe::WY || (!offen && hub > 100)) zubehoer.push_back(8);
    for (int block : zubehoer) {
        Satz s;
        s.Ganz("ID", naechsterSatz_++).Ganz("Teilenummer", a.id).Ganz("TextID", block);
        k_.tabellen[QStringLiteral("Accessories")].push_back(s);
    }

    // Connections: suction and discharge tubes sized for the gas velocity.
    const int saug = RohrIndex(std::sqrt(4 * hub / 3600 * 0.8 / 15 / M_PI) * 1000);
    // The discharge tube is two sizes smaller, 22 mm in that case. The lower bound keeps the
    // smallest machines inside the table.
    const int druck = std::max(0, saug - 2);
    // The type is a position in the connection list of Stammtabellen. An empty second measure is
    // not written.
    auto anschluss = [&](int typ, const QString& m1, const QString& m2) {
        Satz s;
        s.Ganz("ID", naechsterSatz_++)
            .Ganz("Teilenummer", a.id)
            .Ganz("AnschlusstypID", typ)
            .Text("Mass1", m1);
        if (!m2.isEmpty()) s.Text("Mass2", m2);
        k_.tabellen[QStringLiteral("InterfVals")].push_back(s);
    };
    anschluss(1, QString::number(kRohre[saug].mm), QLatin1String(kRohre[saug].zoll));
    anschluss(2, QString::number(kRohre[druck].mm), QLatin1String(kRohre[druck].zoll));
    anschluss(3, QStringLiteral("1/4"), QStringLiteral("7/16 UNF"));
    anschluss(4, QStringLiteral("1/4"), QStringLiteral("7/16 UNF"));
    if (!fahrzeug) anschluss(5, QStringLiteral("1 1/8"), hub > 60 ? QStringLiteral("18 UNEF") : QString());
    if (r == Reihe::QNW || r == Reihe::WY) anschluss(6, QStringLiteral("3/8"), QStringLiteral("5/8 UNF"));

    // Certificates per refrigerant of the article.
    for (const QString& km : technik.km) {
        Satz s;
        s.Ganz("ID", naechsterSatz_++).Ganz("KaeltemittelID", KaeltemittelID(km)).Ganz("Teilenummer", a.id);
        // From the article itself and not from technik; sets and units took the number over from
        // their compressor.
        s.Ganz("ZertifikatsID", a.zertifikat);
        k_.tabellen[QStringLiteral("Zertifikate")].push_back(s);
    }
}

// Fills the tables that do not depend on single articles. Many IDs here are list positions that
// other methods use as plain numbers, so new entries belong at the end of a list.
void Aufbau::Stammtabellen() {
    auto& km = k_.tabellen[QStringLiteral("Refrigerants")];
    for (const KmEintrag& e : Kaeltemittelsaetze()) {
        Satz s;
        s.Ganz("ID", e.id).Text("Ashrae", e.ashrae);
        if (*e.name1) s.Text("Name1", QString::fromUtf8(e.name1));
        if (*e.name2) s.Text("Name2", QString::fromUtf8(e.name2));
        km.push_back(s);
    }

    auto& tg = k_.tabellen[QStringLiteral("TechnGroups")];
    const char* gruppen[] = {"tg_verdichter", "tg_motor", "tg_masse", "tg_schmierung"};
    for (int i = 0; i < 4; ++i) {
        Satz s;
        s.Ganz("ID", i + 1).Sprachen("Bezeichnung", Wort(gruppen[i])).Ganz("Reihenfolge", (i + 1) * 10);
        tg.push_back(s);
    }
    struct Beschreibung {
        int id, gruppe, reihenfolge;
        const char* wort;
        const char* einheit;
        const char* formel;
    };
    // The IDs are those that Beschreibungen passes to wert. An ID used there needs a row here to
    // give the value its name, group and unit.
    const Beschreibung beschreibungen[] = {
        {301, 1, 10, "td_hubvolumen", "m³/h", "V"},
        {302, 1, 20, "td_hubvolumen60", "m³/h", "V"},
        {336, 1, 15, "td_hubvolumen_ndhd", "m³/h", "V"},
        {340, 1, 15, "td_hubvolumen_ndhd", "m³/h", "V"},
        {303, 1, 30, "td_zylinder", "", ""},
        {304, 1, 40, "td_bohrung", "mm", ""},
        {311, 1, 50, "td_drehzahl", "1/min", "n"},
        {312, 1, 35, "td_hubraum", "cm³", ""},
        {307, 2, 10, "td_spannung", "", "U"},
        {308, 2, 20, "td_strom", "A", "I"},
        {309, 2, 30, "td_anlauf", "A", ""},
        {310, 2, 40, "td_motorleistung", "kW", "P"},
        {306, 3, 10, "td_gewicht", "kg", "m"},
        {313, 3, 20, "td_schall", "dB(A)", ""},
        {305, 4, 10, "td_oel", "l", ""},
        {314, 4, 20, "td_oelsorte", "", ""},
    };
    auto& td = k_.tabellen[QStringLiteral("TechnDescr")];
    for (const Beschreibung& b : beschreibungen) {
        Satz s;
        s.Ganz("ID", b.id).Ganz("GruppenID", b.gruppe).Sprachen("Bezeichnung", Wort(b.wort));
        if (*b.einheit) s.Text("Einheit", QString::fromUtf8(b.einheit));
        s.Ja("Aktiv", true).Ganz("Reihenfolge", b.reihenfolge).Ganz("Typ", 1);
        if (*b.formel) s.Sprachen("Formel", Ueberall(QLatin1String(b.formel)));
        td.push_back(s);
    }

    // Numbers the texts by their position from 1. The lists for delivery and accessories in
    // Beschreibungen refer to these numbers.
    auto bloecke = [&](const char* tabelle, std::initializer_list<const char*> woerter) {
        int id = 0;
        for (const char* w : woerter) {
            ++id;
            Satz s;
            s.Ganz("ID", id).Ganz("Reihenfolge", id * 10).Sprachen("Text", Wort(w)).Ja("Anzeigen", true);
            k_.tabellen[QLatin1String(tabelle)].push_back(s);
        }
    };
    bloecke("ShipmentTexts", {"l_ventile", "l_oel", "l_heizung", "l_motorschutz", "l_daempfer", "l_schutzgas",
                              "l_sammler", "l_verfluessiger", "l_rahmen", "l_oelpumpe"});
    bloecke("AccTexts", {"z_anlauf", "z_regelung", "z_luefter", "z_oeldruck", "z_haube", "z_kupplung",
                         "z_magnet", "z_einspritzung"});

    struct Anschluss {
        const char* kurz;
        const char* wort;
        // True for soldered tubes, which are given in mm and inches. The others are given in
        // inches and thread.
        bool rohr;
    };
    const Anschluss anschluesse[] = {{"SL", "i_saug", true},      {"DL", "i_druck", true},
                                     {"A", "i_nd", false},        {"B", "i_hd", false},
                                     {"C", "i_schauglas", false}, {"MD", "i_md", false}};
    for (int i = 0; i < 6; ++i) {
        Satz s;
        s.Ganz("ID", i + 1)
            .Text("Abkuerzung", QLatin1String(anschluesse[i].kurz))
            .Sprachen("Bezeichnung", Wort(anschluesse[i].wort));
        s.Sprachen("Einheit1", anschluesse[i].rohr ? Ueberall(QStringLiteral("mm")) : Wort("u_zoll"));
        s.Sprachen("Einheit2", anschluesse[i].rohr ? Wort("u_zoll") : Wort("u_gewinde"));
        s.Ganz("Reihenfolge", (i + 1) * 10).Ja("Aktiv", true);
        k_.tabellen[QStringLiteral("Interfaces")].push_back(s);
    }

    int fn = 0;
    // Numbered from 1 in this order: 60 Hz, weight, star connection, speed. Beschreibungen passes
    // these numbers as footnotes.
    for (const char* w : {"fn_60hz", "fn_gewicht", "fn_stern", "fn_drehzahl"}) {
        Satz s;
        s.Ganz("ID", ++fn).Ganz("Typ", 1).Sprachen("Text", Wort(w));
        k_.tabellen[QStringLiteral("Fussnoten")].push_back(s);
    }

    // Certificate sets: the records of one ID are the logos shown together.
    struct Zert {
        const char* kurz;
        const char* titel;
        const char* text;
        int ordnung;
    };
    const Zert ce{"CE", "c_ce", "c_ce_text", 1}, eac{"EAC", "c_eac", "c_eac_text", 2},
        ul{"UL", "c_ul", "c_ul_text", 3}, ccc{"CCC", "c_ccc", "c_ccc_text", 4};
    // The position plus one is the set number that ZertifikatFuer returns; the third set, for
    // example, belongs to the QN series.
    const std::vector<std::vector<Zert>> saetze = {{ce}, {ce, eac}, {ul, ce, ccc}, {ce, eac, ul}};
    for (size_t i = 0; i < saetze.size(); ++i)
        for (const Zert& z : saetze[i]) {
            Satz s;
            s.Ganz("ID", static_cast<long long>(i) + 1)
                .Text("Titel", Wort(z.titel)[kEn])
                .Sprachen("Titel", Wort(z.titel));
            s.Sprachen("Beschreibung", Wort(z.text)).Sprachen("AnzeigeName", Ueberall(QLatin1String(z.kurz)));
            s.Text("Reihenfolge", QString::number(z.ordnung))
                .Text("BildName", QStringLiteral("Zert_%1.jpg").arg(QLatin1String(z.kurz)));
            s.Text("Abkuerzung", QLatin1String(z.kurz));
            k_.tabellen[QStringLiteral("ZertifikatTypen")].push_back(s);
        }
    // Each logo is ordered once, although CE appears in all four sets. The file names must agree
    // with BildName above.
    for (const char* kurz : {"CE", "EAC", "UL", "CCC"})
        k_.bilder.push_back({Bildauftrag::Logo,
                             QStringLiteral("Zert_%1.jpg").arg(QLatin1String(kurz)),
                             QLatin1String(kurz),
                             {},
                             0});

    // In the order of the legend IDs that LeistungsSaetze writes.
    const std::pair<const char*, T10> legenden[] = {
        {"L1", Wort("leg_20c")},
        {"L2", Einsetzen(Wort("leg_ueberhitzung"), Ueberall(QStringLiteral("10")))},
        {"L3", Einsetzen(Wort("leg_ueberhitzung"), Ueberall(QStringLiteral("20")))},
        {"L4", Wort("leg_strich")},
        {"L5", Wort("leg_rot")},
    };
    int lid = 0;
    for (const auto& [kurz, text] : legenden) {
        Satz s;
        ++lid;
        s.Ganz("ID", lid)
            .Sprachen("Wert", text)
            .Ganz("OrderPos", lid)
            .Text("Abkuerzung", QLatin1String(kurz));
        k_.tabellen[QStringLiteral("Legenden")].push_back(s);
    }

    // IDs 1 to 3. The note below uses type 2, and the tender texts in Gruppen use type 3.
    const char* typen[] = {"Label", "Note", "ProposalText"};
    for (int i = 0; i < 3; ++i) {
        Satz s;
        s.Ganz("ID", i + 1)
            .Text("TypeName", QLatin1String(typen[i]))
            .Text("ObjectID", QStringLiteral("Selkon"));
        k_.tabellen[QStringLiteral("TextResourcesTypes")].push_back(s);
    }
    Satz hinweis;
    // A fixed ID below 1001, where the tender texts begin, so the two cannot meet.
    hinweis.Ganz("ID", 316)
        .Ganz("TypeID", 2)
        .Text("Title", QStringLiteral("R410A / R744"))
        .Sprachen("Text", Wort("hinweis_hochdruck"));
    k_.tabellen[QStringLiteral("TextResources")].push_back(hinweis);
}

// One node of the product tree. A parent of 0 marks a root. The type is 1 for compressors, 2 for
// sets with receiver, 3 for units with air-cooled condenser, and 0 for roots that hold only
// repeated articles.
struct Knoten {
    int gruppe, eltern, typ;
    const char* anwendung;
    std::vector<const char*> merkmale;
};

// Parents stand before their children, and the order here becomes the sort order of the groups.
// Every group used in Neu needs a node, or its articles have no place in the tree.
const std::vector<Knoten>& Baum() {
    static const std::vector<Knoten> b = {
        {58, 0, 0, "a_norm", {"f_robust"}},
        {25, 58, 1, "a_norm", {"f_sauggas", "f_robust"}},
        {26, 25, 1, "a_tief", {"f_zweistufig", "f_sauggas"}},
        {45, 25, 1, "a_norm", {"f_polig", "f_sauggas"}},
        {30, 25, 1, "a_norm", {"f_duplex", "f_sauggas"}},
        {56, 25, 2, "a_norm", {"f_sammler"}},
        {57, 25, 3, "a_norm", {"f_verfluessiger"}},
        {73, 25, 1, "a_kaskade", {"f_co2", "f_sauggas"}},
        {74, 25, 1, "a_klima", {"f_r410a", "f_sauggas"}},
        {24, 58, 1, "a_norm", {"f_luft", "f_robust"}},
        {29, 24, 1, "a_norm", {"f_duplex", "f_luft"}},
        {54, 24, 2, "a_norm", {"f_sammler"}},
        {55, 24, 3, "a_norm", {"f_verfluessiger"}},
        {65, 0, 1, "a_industrie", {"f_cw", "f_anfrage"}},
        {38, 0, 0, "a_industrie", {"f_offen"}},
        {31, 38, 1, "a_industrie", {"f_offen", "f_robust"}},
        {23, 38, 1, "a_tief", {"f_zweistufig", "f_offen"}},
        {32, 38, 2, "a_industrie", {"f_offen", "f_sammler"}},
        {51, 38, 1, "a_industrie", {"f_nh3", "f_offen"}},
        {63, 38, 2, "a_industrie", {"f_nh3", "f_sammler"}},
        {39, 0, 0, "a_fahrzeug", {"f_magnet"}},
        {33, 39, 1, "a_fahrzeug", {"f_magnet", "f_robust"}},
        {66, 39, 1, "a_transport", {"f_magnet", "f_robust"}},
    };
    return b;
}

// Joins the group name as a sentence, the application and then one sentence per feature, in each
// language.
T10 Langtext(const Knoten& k) {
    T10 t = Satzfolge({Satzende(Wort(QStringLiteral("g%1").arg(k.gruppe).toLatin1().constData())),
                       Angabe(Wort("anwendung"), Wort(k.anwendung))});
    for (const char* m : k.merkmale)
        t = Satzfolge({t, Wort(m)});
    return t;
}

void Aufbau::Gruppen() {
    int ordnung = 0;
    for (const Knoten& k : Baum()) {
        // Kept in a variable so the key text lives for the whole pass.
        const QByteArray schluessel = QStringLiteral("g%1").arg(k.gruppe).toLatin1();
        const T10& name = Wort(schluessel.constData());
        Satz s;
        s.Ganz("ID", k.gruppe).Text("Bezeichnung", name[kDe]).Text("ParentID", QString::number(k.eltern));
        s.Text("ZuletztGeaendertVon", kBearbeiter)
            .Text("ZuletztGeaendertAm", kStand)
            .Text("ZuletztImportiertAm", kStand);
        s.Sprachen("AngezeigterName", name);
        s.Sprachen("BeschreibungKurz",
                   Satzfolge({Satzende(name), Angabe(Wort("anwendung"), Wort(k.anwendung))}));
        s.Sprachen("BeschreibungLang", Langtext(k));
        // Steps of ten: 10 for the first node, 20 for the second.
        s.Ganz("Reihenfolge", ++ordnung * 10);
        s.Text("KleinesBild", QStringLiteral("Gruppe_%1_klein.jpg").arg(k.gruppe));
        s.Text("GrossesBild", QStringLiteral("Gruppe_%1.jpg").arg(k.gruppe));
        s.Ja("Aktiv", true).Ganz("Typ", k.typ);
        k_.tabellen[QStringLiteral("ProductGroups")].push_back(s);
        k_.baumGruppen.push_back(k.gruppe);
        k_.bilder.push_back(
            {Bildauftrag::Gruppe, QStringLiteral("Gruppe_%1.jpg").arg(k.gruppe), name[kDe], {}, k.gruppe});
        k_.bilder.push_back({Bildauftrag::GruppeKlein,
                             QStringLiteral("Gruppe_%1_klein.jpg").arg(k.gruppe),
                             name[kDe],
                             {},
                             k.gruppe});

        // Tender texts of the families, with the markup the maker's database uses.
        const auto it = texte_.find(k.gruppe);
        if (it == texte_.end()) continue;
        T10 text = JeSprache([&](int sp) {
            return QStringLiteral("<P class=\"titel\"><B>") + name[sp] + QStringLiteral("</B></P>") +
                   Angabe(Wort("anwendung"), Wort(k.anwendung))[sp] + QStringLiteral("<BR>");
        });
        for (const char* m : k.merkmale)
            text = JeSprache([&](int sp) { return text[sp] + Wort(m)[sp] + QStringLiteral("<BR>"); });
        Satz tr;
        // The ID that TextFuer gave the group, which the articles already carry as TextResourceID.
        tr.Ganz("ID", it->second)
            .Ganz("TypeID", 3)
            .Text("Title", Wort("ausschreibung")[kDe] + QLatin1Char(' ') + name[kDe]);
        tr.Sprachen("Text", text);
        k_.tabellen[QStringLiteral("TextResources")].push_back(tr);
    }
    // Start pictures with fixed file names. Groups 24 and 25 each serve two files. The group list
    // must not be empty, since its first entry supplies title and drawing.
    const std::pair<const char*, std::vector<int>> start[] = {
        {"WY_Start.bmp", {23}},
        {"QM einstufig_Start.bmp", {24}},
        {"QM_Start.bmp", {24}},
        {"QN einstufig_Start.bmp", {25}},
        {"QN_Start.bmp", {25}},
        {"QNW_Start.bmp", {26}},
        {"UQM_Start.bmp", {29}},
        {"UQN_Start.bmp", {30}},
        {"J_Start.bmp", {31}},
        {"JRX_Start.bmp", {32}},
        {"QN 8_4pol_Start.bmp", {45}},
        {"VQM_Rumpf_Start.bmp", {54}},
        {"VQM_luftgekuhlt_Start.bmp", {55}},
        {"VQN_Rumpf_Start.bmp", {56}},
        {"VQN_luftgekuhlt_Start.bmp", {57}},
        {"QNCO2R410A_Start.bmp", {73}},
    };
    for (const auto& [datei, gruppen] : start)
        k_.bilder.push_back({Bildauftrag::Start,
                             QLatin1String(datei),
                             Wort(QStringLiteral("g%1").arg(gruppen.front()).toLatin1().constData())[kDe],
                             {},
                             gruppen.front()});
}

// Orders one photo per designation and one dimension drawing per size. It reads the names that
// ArtikelSaetze stored, so it must run after it.
void Aufbau::Bilder() {
    std::map<QString, bool> schon;
    for (const Artikel& a : artikel_) {
        if (a.ghost != 0) continue;
        // The exported name may end in .tif, but the program opens the .jpg of that name, so that
        // is the file to draw. Ignoring case also covers the .TIF of the drawings.
        const QString foto =
            QString(a.bild).replace(QStringLiteral(".tif"), QStringLiteral(".jpg"), Qt::CaseInsensitive);
        const QString mass =
            QString(a.mass).replace(QStringLiteral(".tif"), QStringLiteral(".jpg"), Qt::CaseInsensitive);
        // 0 is a single compressor, 1 a duplex, 2 a set with receiver, 3 a unit with condenser.
        const int variante = a.gruppe == 29 || a.gruppe == 30 ? 1
                             : a.reihe == Reihe::Satz         ? (a.kondensator ? 3 : 2)
                                                              : 0;
        if (!schon[foto]) k_.bilder.push_back({Bildauftrag::Foto, foto, a.bez1, a.familie, variante});
        schon[foto] = true;
        // Many types share one size, so the drawing is ordered at the first of them, with its
        // family and variant.
        if (!schon[mass])
            k_.bilder.push_back({Bildauftrag::Masszeichnung, mass, a.groesse, a.familie, variante});
        schon[mass] = true;
    }
}

// Copies of the article range for benchmarks: every record that belongs to an article is repeated
// with the article IDs moved by the copy's offset.
void Aufbau::Kopien() {
    struct Verweis {
        const char* tabelle;
        std::vector<std::pair<const char*, int>> felder; // field, ID distance
    };
    // Every field that holds an article ID or a record ID of its own must be listed, otherwise a
    // copy points back to the original article. Motor and condenser IDs are left out on purpose of
    // sharing: the copies use the same motors and condensers.
    const Verweis verweise[] = {
        {"Articles",
         {{"ID", kArtikelAbstand}, {"Basisartikel", kArtikelAbstand}, {"GhostPointer", kArtikelAbstand}}},
        {"CapacityData", {{"ID", kLeistungAbstand}, {"ArtikelID", kArtikelAbstand}}},
        {"MotorArticle", {{"ArtikelID", kArtikelAbstand}}},
        {"AirCooledCondenserArticle", {{"ArtikelID", kArtikelAbstand}}},
        {"TechnValue", {{"ID", kSatzAbstand}, {"Teilenummer", kArtikelAbstand}}},
        {"ShipmentVolumes", {{"ID", kSatzAbstand}, {"Teilenummer", kArtikelAbstand}}},
        {"Accessories", {{"ID", kSatzAbstand}, {"Teilenummer", kArtikelAbstand}}},
        {"InterfVals", {{"ID", kSatzAbstand}, {"Teilenummer", kArtikelAbstand}}},
        {"Zertifikate", {{"ID", kSatzAbstand}, {"Teilenummer", kArtikelAbstand}}},
    };
    for (const Verweis& v : verweise) {
        auto& t = k_.tabellen[QLatin1String(v.tabelle)];
        // A copy of the records as they stand, because t grows in the loop and each copy starts
        // again from the originals.
        const std::vector<Satz> original = t;
        // With a scale of 1 the loop does not run. A scale of 3 adds copies 1 and 2.
        for (int kopie = 1; kopie < o_.scale; ++kopie)
            for (Satz s : original) {
                for (const auto& [feld, abstand] : v.felder) {
                    const QString w = s.Wert(QLatin1String(feld));
                    const long long n = w.toLongLong();
                    // 0 means no basis or no repeated article and must stay 0. In copy 2 a basis
                    // of 17 becomes 2017.
                    if (w.isEmpty() || n == 0) continue;
                    s.Ersetzen(QLatin1String(feld),
                               QString::number(n + static_cast<long long>(kopie) * abstand));
                }
                // Done after the shift, because the number is derived from the new ID. Only in
                // this table is Teilenummer the five-digit text.
                if (QLatin1String(v.tabelle) == QLatin1String("Articles"))
                    s.Ersetzen(QStringLiteral("Teilenummer"), Teilenummer(s.Wert("ID").toInt()));
                t.push_back(s);
            }
    }
}

// Runs the steps in the order they depend on each other: articles with their performance first,
// then the records, then the copies.
void Aufbau::Alles() {
    if (o_.scale < 1 || o_.scale > 99)
        throw SelkonError(QStringLiteral("--scale must be 1 to 99 (article IDs are five-digit texts)"));
    Verdichter();
    SaetzeUndAggregate();
    Geister();
    // Checked before any copy is made. Beyond these limits the IDs of one copy would run into
    // those of the next.
    if (artikel_.size() >= static_cast<size_t>(kArtikelAbstand) || naechsteLeistung_ >= kLeistungAbstand)
        throw SelkonError(QStringLiteral("the article range does not fit its ID range"));
    BalancePruefen();

    ArtikelSaetze();
    LeistungsSaetze();
    for (const Artikel& a : artikel_) {
        for (int m : a.motoren) {
            Satz s;
            s.Ganz("MotorID", m).Ganz("ArtikelID", a.id);
            k_.tabellen[QStringLiteral("MotorArticle")].push_back(s);
        }
        // Sets and units show the technical values of their compressor, while repeated articles
        // get no descriptions.
        if (a.ghost == 0) Beschreibungen(a, a.basis ? Finden(a.basis) : a);
    }
    Stammtabellen();
    Gruppen();
    Bilder();
    k_.artikel = static_cast<int>(artikel_.size());
    // Must stay last of all: it repeats whatever the tables contain at this moment.
    Kopien();
}

} // namespace

// IDs and names only, from the same list as the refrigerant table, so both agree.
const std::vector<std::pair<int, QString>>& KaeltemittelListe() {
    static const std::vector<std::pair<int, QString>> l = [] {
        std::vector<std::pair<int, QString>> r;
        for (const KmEintrag& e : Kaeltemittelsaetze())
            r.emplace_back(e.id, e.ashrae);
        return r;
    }();
    return l;
}

int KaeltemittelID(const QString& ashrae) {
    for (const auto& [id, name] : KaeltemittelListe())
        if (name.compare(ashrae, Qt::CaseInsensitive) == 0) return id;
    // Throws and does not return 0, so an unknown name cannot end up as an ID in a record.
    throw SelkonError(QStringLiteral("unknown refrigerant %1").arg(ashrae));
}

double Waermeabgabe(const Leistungsdaten& l, bool luftgekuehlt, double t0, double tc) {
    return WaermeabgabeIntern(l, luftgekuehlt, t0, tc);
}

// Finds the condensing temperature at which the condenser gives off exactly the heat the
// compressor rejects, by Newton's method with a numerical slope. Returns NaN when no solution is
// reached, which callers must test for.
double Gleichgewicht(const Leistungsdaten& l, bool luftgekuehlt, const Kondensatordaten& k, double t0,
                     double tle) {
    auto delta = [&](double tc) {
        return WaermeabgabeIntern(l, luftgekuehlt, t0, tc) -
               (k.k[0] + k.k[1] * tc + k.k[2] * tle + k.k[3] * tc * tle);
    };
    // Starts 5 K above the air. With a constant 30 kW, 3 kW/K and 32 °C air, the first step goes
    // from 37 to 42 °C, and the second confirms it.
    double x = tle + 5;
    const double h = 0.001;
    for (int n = 0; n < 1000; ++n) {
        const double tc = x;
        const double d1 = delta(tc), d2 = delta(tc + h);
        // A flat curve has no slope to follow, and the next line would divide by zero.
        if (d1 == d2) break;
        x = x + d1 / ((d1 - d2) / h);
        // Ends when a step is smaller than 0.005 K. A NaN never meets this, so such a search runs
        // through its 1000 steps and returns NaN.
        if (std::abs(x - tc) < 0.005) return x;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

Katalog KatalogErstellen(const DemoOptionen& o, Zustaende& zustaende) {
    Katalog k;
    // The builder lives only for this statement and writes into k. If a step throws, the caller
    // gets no half-filled catalogue.
    Aufbau(o, zustaende, k).Alles();
    return k;
}

} // namespace demodaten
