/*
 * Turns the search page's choices into answers the window can apply: exclusive family boxes,
 * refrigerant lists, panel visibility, speed range and checked or converted field texts. The
 * functions take a family selection, texts and units and return the result, or change the flags
 * passed in, and keep nothing between calls. Box rules run first, since the list and panel rules
 * read the flags they leave. Field texts go from the display unit through SpeicherTexte to °C, K
 * and kW, and SuchAnfrageAusSuchwerten builds the search request from those stored texts.
 */
#include "Suchseite.h"

#include "Defs.h"
#include "Einheiten.h"

#include <QLocale>
#include <cmath>
#include <initializer_list>

namespace {

using Kaestchen = bool TFamilien::*;

// A template because it serves both the fixed arrays and the braced lists that Einer passes on. An
// empty list gives false.
template <typename Liste> bool EinerAus(const TFamilien& f, const Liste& kaestchen) {
    for (Kaestchen k : kaestchen)
        if (f.*k) return true;
    return false;
}

bool Einer(const TFamilien& f, std::initializer_list<Kaestchen> kaestchen) {
    return EinerAus(f, kaestchen);
}

// Checking `kaestchen` unchecks the boxes of every other group.
template <size_t N>
void GruppeAllein(TFamilien& f, Kaestchen kaestchen,
                  const std::array<std::initializer_list<Kaestchen>, N>& gruppen) {
    // Unchecking a box changes nothing else, so a mode can end up with no family at all;
    // KaeltemittelListe is then empty.
    if (!(f.*kaestchen)) return;
    for (const auto& gruppe : gruppen) {
        bool eigene = false;
        for (Kaestchen k : gruppe)
            eigene = eigene || k == kaestchen;
        // The box's own group is left alone, so its members can be combined: checking RBQM while
        // RBQN and RBJ are on clears RBJ and keeps RBQN. A box that is in none of the groups would
        // clear them all and stay checked itself.
        if (eigene) continue;
        for (Kaestchen k : gruppe)
            f.*k = false;
    }
}

bool Fahrenheit(const TEinheiten& e) {
    return e.CommittedTemperatureIndex() == 1;
}

// Both limits are inclusive: a value equal to one passes FeldPruefen.
struct Feldgrenzen {
    double unten, oben;
    bool untenGanzzahl, obenGanzzahl; // compare the value without its decimals
    bool untenNull;                   // the text becomes "0" rather than the limit
};

// Limits in the display unit.
Feldgrenzen Grenzen(SuchFeld feld, const TEinheiten& e) {
    const bool f = Fahrenheit(e);
    // Limits are defined in °C and converted here, so 120 °C for Tc is checked as 248 when the
    // page shows °F.
    auto temp = [f](double c) { return f ? CelsiusToFahrenheit(c) : c; };
    switch (feld) {
    case SuchFeld::Q0:
        return {0, e.CapacityFromKW(1000), true, true, true};
    case SuchFeld::T0:
        // The lower limit is exact, the upper one looks at whole degrees only: in °C, -273.5
        // becomes -273 while 100.9 stays.
        return {temp(-273), temp(100), false, true, false};
    case SuchFeld::Tc:
        return {temp(-100), temp(120), true, true, false};
    case SuchFeld::Ts:
        return {temp(-80), temp(40), true, true, false};
    case SuchFeld::Dtu:
        // Subcooling is a temperature difference, so it is scaled without an offset: 50 K is 90 R,
        // not a Fahrenheit reading.
        return {0, f ? KelvinToRankine(50) : 50, false, false, true};
    }
    return {};
}

} // namespace

const std::array<bool TFamilien::*, 9> kVerdichterKaestchen = {
    &TFamilien::RBQN,  &TFamilien::RBQM, &TFamilien::RB84, &TFamilien::rbQNW, &TFamilien::RBUQN,
    &TFamilien::RBUQM, &TFamilien::RBJ,  &TFamilien::RBWY, &TFamilien::RBW};
const std::array<bool TFamilien::*, 5> kAggregatKaestchen = {
    &TFamilien::RBVQNR, &TFamilien::RBVQMR, &TFamilien::RBVQNL, &TFamilien::RBVQML, &TFamilien::RBJRX};

TFamilien StartFamilien(bool rb84) {
    TFamilien f;
    for (auto k : kVerdichterKaestchen)
        f.*k = true;
    for (auto k : kAggregatKaestchen)
        f.*k = true;
    // Must come after the loops: RB84 is one of kVerdichterKaestchen and has just been switched
    // on.
    f.RB84 = rb84;
    return f;
}

// Expects the flags as they are after the click, with the clicked box already set. The units
// families are not touched, so they keep their choice while the other mode is used.
void VerdichterFamilieGeklickt(TFamilien& f, Kaestchen kaestchen) {
    const std::array<std::initializer_list<Kaestchen>, 6> gruppen = {{
        {&TFamilien::RBQN, &TFamilien::RBQM, &TFamilien::RB84},
        {&TFamilien::RBUQN, &TFamilien::RBUQM},
        {&TFamilien::rbQNW},
        {&TFamilien::RBJ},
        {&TFamilien::RBWY},
        {&TFamilien::RBW},
    }};
    GruppeAllein(f, kaestchen, gruppen);
}

// With RBVQNL and RBJRX on, checking RBVQNR clears both, while RBVQMR keeps its state.
void AggregatFamilieGeklickt(TFamilien& f, Kaestchen kaestchen) {
    const std::array<std::initializer_list<Kaestchen>, 3> gruppen = {{
        {&TFamilien::RBVQNR, &TFamilien::RBVQMR},
        {&TFamilien::RBVQNL, &TFamilien::RBVQML},
        {&TFamilien::RBJRX},
    }};
    GruppeAllein(f, kaestchen, gruppen);
}

std::optional<bool> LufteintrittNachAggregatFamilien(const TFamilien& f) {
    // Units with receiver and compressor sets are searched at a condensing temperature; they win when
    // air-cooled units are chosen as well.
    if (Einer(f, {&TFamilien::RBVQNR, &TFamilien::RBVQMR, &TFamilien::RBJRX})) return false;
    if (Einer(f, {&TFamilien::RBVQNL, &TFamilien::RBVQML})) return true;
    // No units family is checked, so the caller leaves the caption as it is.
    return std::nullopt;
}

QString KaeltemittelEintrag(SuchKaeltemittel k) {
    // The enum value is the row number, so SuchKaeltemittel and kSuchKaeltemittel must keep the
    // same order.
    return QString::fromLatin1(kSuchKaeltemittel[static_cast<std::size_t>(k)].Eintrag);
}

QStringList KaeltemittelEintraege() {
    QStringList l;
    for (const TSuchKaeltemittel& k : kSuchKaeltemittel)
        l << QString::fromLatin1(k.Eintrag);
    return l;
}

QString KaeltemittelEintragFinden(const QString& text) {
    // Both sides go through NameNormieren, the table's texts at each comparison. The first row
    // that matches by item or by name wins.
    const QString n = NameNormieren(text);
    for (const TSuchKaeltemittel& k : kSuchKaeltemittel)
        if (NameNormieren(QString::fromLatin1(k.Eintrag)) == n ||
            NameNormieren(QString::fromLatin1(k.Name)) == n)
            return QString::fromLatin1(k.Eintrag);
    return {};
}

// Uses only the start flags of the table. The chosen families come in later, when
// KaeltemittelListe narrows the list.
QStringList KaeltemittelGrundliste(bool aggregate) {
    QStringList l;
    for (const TSuchKaeltemittel& k : kSuchKaeltemittel)
        if (aggregate ? k.AggregatStart : k.VerdichterStart) l << QString::fromLatin1(k.Eintrag);
    return l;
}

QString KaeltemittelNachModuswechsel(const QStringList& liste, const QString& gemerkt) {
    // The fallback is returned without a look at whether `liste` has it; the caller must cope with
    // an item it can't find.
    return liste.contains(gemerkt) ? gemerkt : KaeltemittelEintrag(SuchKaeltemittel::R404A);
}

QStringList KaeltemittelListe(const TSeitenAuswahl& a) {
    const TFamilien& f = a.Familien;
    const bool c = !a.Aggregate;
    // C and U tie a family test to its mode. Boxes of the other mode may still be checked and must
    // not add refrigerants.
    auto C = [&](std::initializer_list<Kaestchen> k) { return c && Einer(f, k); };
    auto U = [&](std::initializer_list<Kaestchen> k) { return !c && Einer(f, k); };
    const bool r134 =
        C({&TFamilien::RBQN, &TFamilien::RB84, &TFamilien::RBUQN, &TFamilien::RBJ, &TFamilien::RBW}) ||
        U({&TFamilien::RBVQNR, &TFamilien::RBVQNL, &TFamilien::RBJRX});
    // True as soon as one listed family of the mode is checked; it also decides on R404A below.
    // RBCW and verbundtoo are in neither array and so add nothing.
    const bool r22 = c ? EinerAus(f, kVerdichterKaestchen) : EinerAus(f, kAggregatKaestchen);
    using K = SuchKaeltemittel;
    // The order of these steps is the row order on the page, and search.ini stores the row number,
    // which therefore has a meaning only together with mode and families: row 1 is R407C for RBQN,
    // but R404A for RBQM alone.
    QStringList l;
    if (r134) l << KaeltemittelEintrag(K::R134a) << KaeltemittelEintrag(K::R407C);
    if (r22) l << KaeltemittelEintrag(K::R22);
    if (C({&TFamilien::RBQN, &TFamilien::rbQNW, &TFamilien::RBWY})) l << KaeltemittelEintrag(K::R410A);
    if (r22) l << KaeltemittelEintrag(K::R404A);
    if (C({&TFamilien::RBJ}) || U({&TFamilien::RBJRX})) l << KaeltemittelEintrag(K::R717);
    if (C({&TFamilien::RBQN})) l << KaeltemittelEintrag(K::R744);
    return l;
}

QString KaeltemittelWahl(const QStringList& liste, const QString& gemerkt) {
    if (liste.contains(gemerkt)) return gemerkt;
    return liste.isEmpty() ? QString() : liste.front();
}

bool FrequenzPanelSichtbar(const TSeitenAuswahl& a) {
    const TFamilien& f = a.Familien;
    if (a.Aggregate)
        return Einer(f, {&TFamilien::RBVQMR, &TFamilien::RBVQNR, &TFamilien::RBVQML, &TFamilien::RBVQNL});
    return Einer(f, {&TFamilien::RBQM, &TFamilien::RBQN, &TFamilien::RB84, &TFamilien::rbQNW,
                     &TFamilien::RBUQM, &TFamilien::RBUQN});
}

bool DrehzahlPanelSichtbar(const TSeitenAuswahl& a) {
    if (a.Aggregate) return a.Familien.RBJRX;
    return Einer(a.Familien, {&TFamilien::RBJ, &TFamilien::RBW, &TFamilien::RBWY});
}

// RBJ gives 500 to 1800, RBW 500 to 3500. With the panel hidden the range is 0 to 1800, which
// still admits kNormDrehzahl.
TDrehzahlBereich DrehzahlGrenzen(const TSeitenAuswahl& a) {
    TDrehzahlBereich b;
    if (!a.Aggregate && a.Familien.RBW) b.max = 3500;
    if (DrehzahlPanelSichtbar(a)) b.min = 500;
    return b;
}

bool Panel10Sichtbar(bool verflussigungstemperatur, const QString& tcText, bool fahrenheit,
                     const TFamilien& f, const QString& kaeltemittel) {
    double tc = 0;
    if (!verflussigungstemperatur || !FeldZahl(tcText, &tc)) return false;
    // The threshold below is in °C: 59 °F is 15 and shows the note, 77 °F is 25 and doesn't.
    if (fahrenheit) tc = FahrenheitToCelsius(tc);
    if (tc >= 20) return false;
    if (f.RBJ && kaeltemittel == QLatin1String("R717")) return false;
    if (f.RBQN && kaeltemittel == QLatin1String("R744")) return false;
    return true;
}

QString FeldPruefen(SuchFeld feld, const QString& text, const TEinheiten& einheiten) {
    double wert = 0;
    if (!FeldZahl(text, &wert)) return text; // no number: the search reports it
    const Feldgrenzen g = Grenzen(feld, einheiten);
    // Cuts toward zero, so for Tc in °C both -100.9 and 120.9 still pass, while 121 becomes 120.
    const double ganz = std::trunc(wert);
    if ((g.untenGanzzahl ? ganz : wert) < g.unten)
        return g.untenNull ? QStringLiteral("0") : DezimalText(g.unten);
    if ((g.obenGanzzahl ? ganz : wert) > g.oben) return DezimalText(g.oben);
    return text;
}

QString FeldSpin(SuchFeld feld, const QString& text, int schritt, const TEinheiten& einheiten) {
    // This start value is what counts when FeldZahl finds no number.
    double wert = 10;
    FeldZahl(text, &wert);
    // Stepping down from 0.4 would give -0.6, whose whole part is 0 and would pass the lower limit
    // of FeldPruefen. Raised to 1 first, it gives 0.
    if (feld == SuchFeld::Q0 && schritt < 0 && wert < 1) wert = 1;
    return FeldPruefen(feld, DezimalText(wert + schritt), einheiten);
}

double SuchZahl(const QString& text) {
    double wert = 0;
    if (!FeldZahl(text, &wert)) throw SelkonError(QStringLiteral("\"%1\" is not a number.").arg(text));
    return wert;
}

TFeldTexte FeldTexteAusSuchwerten(const TSuchwerte& w, const TEinheiten& einheiten) {
    TFeldTexte t{w.Leistung, w.T0, w.Tc, w.Ts, w.Dtu};
    auto umrechnen = [](QString& text, double (*f)(double)) {
        double wert = 0;
        // Rounded to a whole number for display: a stored -10 °C shows as 14. A text that is no
        // number stays as it is.
        if (FeldZahl(text, &wert)) text = ZahlFormatieren(0, 0, f(wert));
    };
    if (Fahrenheit(einheiten)) {
        for (QString* s : {&t.T0, &t.Tc, &t.Ts})
            umrechnen(*s, [](double c) { return CelsiusToFahrenheit(c); });
        umrechnen(t.Dtu, [](double k) { return KelvinToRankine(k); });
    }
    double kw = 0;
    // Index 0 is kW, the stored unit, so the text is then shown with its own digits.
    if (einheiten.CommittedCapacityIndex() != 0 && FeldZahl(t.Q0, &kw))
        t.Q0 = ZahlFormatieren(0, 0, einheiten.CapacityFromKW(kw));
    return t;
}

TFeldTexte FeldTexteUmrechnen(const TFeldTexte& felder, const TEinheiten& alt, const TEinheiten& neu) {
    TFeldTexte t = felder;
    const bool vonF = Fahrenheit(alt), nachF = Fahrenheit(neu);
    const auto umrechnen = [](QString& text, const auto& f) {
        double wert = 0;
        if (!FeldZahl(text, &wert)) return;
        // Two decimals at most, and none written when they are zero: -10 °C gives 14 °F, not 14,00.
        QString s = ZahlFormatieren(0, 2, f(wert));
        const QString komma = QLocale().decimalPoint();
        // Zeros are cut only behind a decimal separator; otherwise 100 would shrink to 1.
        if (s.contains(komma)) {
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(komma)) s.chop(komma.size());
        }
        // A tiny negative value can round to zero and keep its sign.
        if (s == QLatin1String("-0")) s = QStringLiteral("0");
        text = s;
    };
    // An unchanged unit skips the conversion, so those fields keep exactly the digits the user
    // typed.
    if (vonF != nachF) {
        for (QString* s : {&t.T0, &t.Tc, &t.Ts})
            umrechnen(*s,
                      [vonF](double v) { return vonF ? FahrenheitToCelsius(v) : CelsiusToFahrenheit(v); });
        umrechnen(t.Dtu, [vonF](double v) { return vonF ? RankineToKelvin(v) : KelvinToRankine(v); });
    }
    const int vonQ = alt.CommittedCapacityIndex(), nachQ = neu.CommittedCapacityIndex();
    if (vonQ != nachQ)
        umrechnen(t.Q0, [&](double v) {
            // Goes by way of kW, so any pair of capacity units works without a table of pairs.
            const double kw = vonQ != 0 ? alt.CapacityToKW(v) : v;
            return nachQ != 0 ? neu.CapacityFromKW(kw) : kw;
        });
    return t;
}

// Texts already in °C, K or kW are passed through unread, so a wrong one is noticed only in
// SuchAnfrageAusSuchwerten. Converted ones keep up to 15 digits: 14 °F is stored as -10.
TFeldTexte SpeicherTexte(const TFeldTexte& felder, const TEinheiten& einheiten) {
    TFeldTexte t = felder;
    if (Fahrenheit(einheiten)) {
        for (QString* s : {&t.T0, &t.Tc, &t.Ts})
            *s = DezimalText(FahrenheitToCelsius(SuchZahl(*s)));
        t.Dtu = DezimalText(RankineToKelvin(SuchZahl(t.Dtu)));
    }
    if (einheiten.CommittedCapacityIndex() != 0) t.Q0 = DezimalText(KapazitaetTextZuKW(t.Q0, einheiten));
    return t;
}

// Expects the texts in stored units, whatever the page displays. The first text that is no number
// ends it with SelkonError.
TSuchAnfrage SuchAnfrageAusSuchwerten(const TSuchwerte& w, const QString& kaeltemittelEintrag, int drehzahl,
                                      const TEinheiten& anzeige) {
    TSuchAnfrage a;
    a.Aggregate = w.Aggregate;
    a.Familien = w.Familien;
    a.KaeltemittelWaehlen(kaeltemittelEintrag);
    a.Leistung = SuchZahl(w.Leistung);
    a.T0 = SuchZahl(w.T0);
    a.Tc = SuchZahl(w.Tc);
    a.SuctionGasTemp = SuchZahl(w.Ts);
    a.Subcooling = SuchZahl(w.Dtu);
    a.MitLeistung = w.Chkq0;
    a.FrequenzWaehlen(w.Hz60);
    // The speed comes from the argument; w.Drehzahl is not read here.
    a.Speed = drehzahl;
    a.Anzeige = anzeige;
    return a;
}
