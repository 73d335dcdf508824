/*
 * Keeps the technical-data window as plain data: a table of named controls, a map of their texts
 * and visibilities, and functions that react to opening, picking an article, switching the winding
 * and changing units. Apart from the winding switch, these events end in NeuesBild, which reads
 * the field texts, converts them to base units, limits them, computes, and writes notes and
 * results back as display texts. Two states are shared along the way: the TTechnikFenster and the
 * record positions in TDataModule1, so ArtikelLesen has to position the tables before the later
 * steps read them. FensterAnlegen comes first, because the refresh needs readable numbers in the
 * input fields. SichtbarkeitAbleiten comes last, because captions, units and panel contents take
 * their visibility from the fields and panels set before it.
 */
#include "TechnikSeite.h"

#include "DM.h"
#include "Defs.h"
#include "Einsatzgrenzen.h"
#include "Ergebnisliste.h"
#include "ILKStoffNeu.h"
#include "Leistung.h"
#include "Luko.h"
#include "Motor.h"
#include "Stil.h"
#include "TechnikRechnen.h"
#include "TechnikSchritte.h"
#include "Zahlen.h"
#include "Zugriff.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Stands in for a value that cannot be formed or is too small to show: the COP without power
// input, the torque at speed 0, a current of 0.1 A or less.
const QString kDash = QStringLiteral("   -   ");
// PolText cuts the last two characters and appends the digit it needs, so this text and its
// translations must end in a space and one digit.
const char* const kPolText = QT_TRANSLATE_NOOP("TFrmTechnik", "&Umschaltung Polpaarzahl 4");

// One note of the warnings window: the control name that serves as its key, and its caption in the
// source language, still to be translated by whoever shows it.
struct HinweisEintrag {
    const char* name;
    const char* text;
};
// The order here is the order in which the notes are listed, since HinweisNamen and Hinweise walk
// this table. The names also become controls of the window, so a note added here can be reached
// through F without a further entry.
const HinweisEintrag kHinweise[] = {
    {"zusatzk", QT_TRANSLATE_NOOP("TFrmHinweise", "Zusatzkühlung erforderlich")},
    {"anwendn1", QT_TRANSLATE_NOOP("TFrmHinweise", "Drehzahl: Einsatzgrenze beachten !  n zu groß")},
    {"anwendn2", QT_TRANSLATE_NOOP("TFrmHinweise", "Drehzahl: Einsatzgrenze beachten !    n zu klein ")},
    {"anwendt01", QT_TRANSLATE_NOOP("TFrmHinweise", "t0: Einsatzgrenze beachten !    t0 zu groß")},
    {"anwendt02", QT_TRANSLATE_NOOP("TFrmHinweise", "t0: Einsatzgrenze beachten !    t0 zu klein")},
    {"anwendtc1", QT_TRANSLATE_NOOP("TFrmHinweise", "tc: Einsatzgrenze beachten !    tc zu groß")},
    {"anwendtc2", QT_TRANSLATE_NOOP("TFrmHinweise", "tc: Einsatzgrenze beachten !    tc zu klein")},
    {"Label25", QT_TRANSLATE_NOOP("TFrmHinweise", "Einsatzgrenze beachten ! (t0, tc, toh)")},
    {"Label26", QT_TRANSLATE_NOOP("TFrmHinweise", "Reduzierte Sauggastemp. und/oder Zusatzkühlung nötig.")},
    {"Label27", QT_TRANSLATE_NOOP("TFrmHinweise", "Spitzendrehzahlbereich 3000 ... 3500 1/min z.B. bei")},
    {"Label28", QT_TRANSLATE_NOOP("TFrmHinweise", "Schaltvorgängen, Bergabfahrten im Schubbetrieb usw.")},
    {"Label15", QT_TRANSLATE_NOOP("TFrmHinweise", "max. Überhitzung 10K !")},
    {"LeistAufn", QT_TRANSLATE_NOOP("TFrmHinweise", "Maximale Leistungsaufnahme überschritten !")},
    {"LeistAufn2", QT_TRANSLATE_NOOP("TFrmHinweise", "Siehe Technische Daten.")},
    {"Button1", "i"},
};

using A = TSteuerArt;

// The controls of the window, in the order the command line prints them.
const std::vector<TSteuerelement> kSteuerelemente = [] {
    // The columns are name, kind, the control whose visibility it copies (or null), and a
    // description. SichtbarkeitAbleiten goes through the list once, and a caption may stand before
    // the field it follows because no followed field itself follows another or sits in a panel. A
    // chain of followers would make the order matter.
    std::vector<TSteuerelement> l = {
        // Article and refrigerant.
        {"ComboBox1", A::Auswahl, nullptr, "designation of the article shown"},
        {"Label29", A::Beschriftung, "KMListbox", "Kältemittel"},
        {"KMListbox", A::Auswahl, nullptr, "refrigerant of the capacity record"},
        {"pol", A::Knopf, nullptr, "switch between the windings of a pole-changing motor"},
        // Operating point.
        {"Label10", A::Beschriftung, nullptr, "Frequenz (one compressor)"},
        {"TntLabel21", A::Beschriftung, nullptr, "Frequenz Verdichter 1 (tandem)"},
        {"ediHz", A::Eingabe, nullptr, "mains frequency of compressor 1"},
        {"cmbHZ", A::Auswahl, nullptr, "50 or 60 Hz, in place of ediHz for group 26"},
        {"SpinButton2", A::Knopf, "ediHz", "steps ediHz"},
        {"Label11", A::Einheit, nullptr, "Hz"},
        {"TntLabel19", A::Beschriftung, nullptr, "Frequenz Verdichter 2"},
        {"ediHZ2", A::Eingabe, nullptr, "mains frequency of compressor 2"},
        {"SpinButton3", A::Knopf, nullptr, "steps ediHZ2"},
        {"TntLabel20", A::Einheit, nullptr, "Hz"},
        {"Label21", A::Beschriftung, "ediN", "Drehzahl"},
        {"ediN", A::Eingabe, nullptr, "shaft speed of a compressor without motor"},
        {"SpinButton1", A::Knopf, "ediN", "steps ediN"},
        {"Label9", A::Einheit, "ediN", "1/min"},
        {"Label7", A::Beschriftung, "t0", "Verdampfungstemperatur"},
        {"t0", A::Eingabe, nullptr, "evaporating temperature"},
        {"Spt0", A::Knopf, "t0", "steps t0"},
        {"Label3", A::Einheit, "t0", "temperature unit"},
        {"Label6", A::Beschriftung, nullptr, "Verflüssigungstemperatur"},
        {"tc", A::Eingabe, nullptr, "condensing temperature"},
        {"tcle", A::Ausgabe, nullptr, "balanced condensing temperature of a condensing unit"},
        {"Sptc", A::Knopf, "tc", "steps tc"},
        {"Label2", A::Einheit, nullptr, "temperature unit"},
        {"tletxt", A::Beschriftung, "tle", "Lufteintrittstemperatur"},
        {"tle", A::Eingabe, nullptr, "air inlet temperature of a condensing unit"},
        {"Sptle", A::Knopf, "tle", "steps tle"},
        {"tletxt2", A::Einheit, "tle", "temperature unit"},
        {"Label4", A::Beschriftung, "tu", "Unterkühlung"},
        {"tu", A::Eingabe, nullptr, "liquid subcooling"},
        {"sptu", A::Knopf, "tu", "steps tu"},
        {"Label12", A::Einheit, "tu", "temperature-difference unit"},
        {"Label8", A::Beschriftung, "tsaug", "Sauggastemperatur"},
        {"tsaug", A::Eingabe, nullptr, "suction gas temperature"},
        {"sptsaug", A::Knopf, "tsaug", "steps tsaug"},
        {"Label14", A::Einheit, "tsaug", "temperature unit"},
        {"Label5", A::Beschriftung, "tue", "Überhitzung (Verdampfer)"},
        {"tue", A::Eingabe, nullptr, "useful superheat"},
        {"sptue", A::Knopf, "tue", "steps tue"},
        {"Label13", A::Einheit, "tue", "temperature-difference unit"},
        // Results; a tandem adds the columns of each compressor.
        {"lblSumme", A::Beschriftung, nullptr, "1+2: (tandem: the main fields are the totals)"},
        {"lblVerdichter1", A::Beschriftung, nullptr, "1: (compressor 1)"},
        {"lblVerdichter2", A::Beschriftung, nullptr, "2: (compressor 2)"},
        {"Image4", A::Symbol, nullptr, "how the capacity is rated (one compressor)"},
        {"Image5", A::Symbol, nullptr, "how the capacity is rated (tandem)"},
        {"Label18", A::Beschriftung, "Q2", "Verdichterkälteleistung"},
        {"Q2", A::Ausgabe, nullptr, "compressor cooling capacity (tandem: total)"},
        {"Label30", A::Einheit, "Q2", "capacity unit"},
        {"Q2V1", A::Ausgabe, nullptr, "compressor cooling capacity of compressor 1"},
        {"Q2V2", A::Ausgabe, nullptr, "compressor cooling capacity of compressor 2"},
        {"Label17", A::Beschriftung, "Q3", "Verdampferkälteleistung"},
        {"Q3", A::Ausgabe, nullptr, "evaporator cooling capacity (tandem: total)"},
        {"Label31", A::Einheit, "Q3", "capacity unit"},
        {"Q3V1", A::Ausgabe, nullptr, "evaporator cooling capacity of compressor 1"},
        {"Q3V2", A::Ausgabe, nullptr, "evaporator cooling capacity of compressor 2"},
        {"Label52", A::Beschriftung, nullptr, "Leistungsaufnahme"},
        {"Label19", A::Beschriftung, nullptr, "Antriebsleistung (open compressors)"},
        {"pan", A::Ausgabe, nullptr, "power input (tandem: total)"},
        {"Label33", A::Einheit, "pan", "power unit"},
        {"panV1", A::Ausgabe, nullptr, "power input of compressor 1"},
        {"panV2", A::Ausgabe, nullptr, "power input of compressor 2"},
        {"stromtext", A::Beschriftung, nullptr, "Stromaufnahme"},
        {"strom", A::Ausgabe, nullptr, "motor current (tandem: total)"},
        {"StromText2", A::Einheit, nullptr, "A"},
        {"StromV1", A::Ausgabe, nullptr, "motor current of compressor 1"},
        {"StromV2", A::Ausgabe, nullptr, "motor current of compressor 2"},
        {"drehmomenttext", A::Beschriftung, nullptr, "Drehmoment"},
        {"spannung", A::Ausgabe, nullptr, "shaft torque of an open compressor"},
        {"DrehmomentText2", A::Einheit, nullptr, "Nm"},
        {"Label22", A::Beschriftung, "Edit4", "Kälteleistungszahl (COP)"},
        {"Edit4", A::Ausgabe, nullptr, "coefficient of performance"},
        {"Label23", A::Beschriftung, "Edit7", "Verflüssigungsleistung"},
        {"Edit7", A::Ausgabe, nullptr, "condenser capacity"},
        {"Label34", A::Einheit, "Edit7", "capacity unit"},
        {"Label20", A::Beschriftung, "Edit5", "Massenstrom"},
        {"Edit5", A::Ausgabe, nullptr, "refrigerant mass flow"},
        {"Label35", A::Einheit, "Edit5", "kg/s"},
        {"TntLabel23", A::Beschriftung, nullptr, "Temperatur am Zwischenkühleraustritt"},
        {"tFUA", A::Ausgabe, nullptr, "temperature at the intermediate-cooler outlet"},
        {"TntLabel22", A::Einheit, nullptr, "temperature unit"},
        {"Image3", A::Symbol, nullptr, "what the intermediate cooler's temperature is"},
        {"MotorComboText", A::Beschriftung, nullptr, "Motor"},
        {"MotorCombo", A::Text, nullptr, "voltage text of the article's motor"},
    };
    // Pages and notes are appended as controls because F refuses a name that is not in this list,
    // and their visibility is kept in the same map as that of the fields.
    for (const TSeitenName& s : TechnikSeitenNamen())
        l.push_back({s.name, A::Seite, nullptr, s.titel});
    for (const HinweisEintrag& h : kHinweise)
        l.push_back({h.name, A::Hinweis, nullptr, "note of the warnings window"});
    return l;
}();

// The panels of the layout. The window shares the captions of the result column between the
// layout of one compressor (Panel10) and that of a tandem (Panel9), so Panel10 holds only its icon.
const std::vector<TFensterPanel> kPanels = {
    {"Panel9",
     nullptr,
     {"lblSumme", "lblVerdichter1", "lblVerdichter2", "Image5", "Q2V1", "Q2V2", "Q3V1", "Q3V2", "panV1",
      "panV2"}},
    {"Panel10", nullptr, {"Image4"}},
    {"Panel12", nullptr, {"TntLabel19", "ediHZ2", "SpinButton3", "TntLabel20"}},
    {"Panel13", nullptr, {"TntLabel23", "Image3"}},
    {"Panel15", "Panel9", {"StromV1", "StromV2"}},
    {"Panel16", nullptr, {"tFUA", "TntLabel22"}},
};

// The output fields that a failed refresh blanks.
const char* const kAusgaben[] = {"Q2",   "Q3",   "pan",   "strom", "spannung", "Edit4", "Edit7",   "Edit5",
                                 "Q2V1", "Q3V1", "panV1", "Q2V2",  "Q3V2",     "panV2", "StromV1", "StromV2"};

// Index 1 of the committed temperature unit means °F; EinheitenGeaendert tests the former index in
// the same way.
bool Fahrenheit(const TEinheiten& e) {
    return e.CommittedTemperatureIndex() == 1;
}

// The field reads as a number (the locale's notation, thousands separators ignored).
std::optional<double> Zahl(const QString& text) {
    double w = 0;
    // A failed parse gives nullopt and not 0, so callers can tell an unreadable field from a real
    // zero and keep the old text or report it.
    if (!ZahlLesen(TausenderEntfernen(text), &w)) return std::nullopt;
    return w;
}

// round(x * 20) / 20 with halves to even.
double Fuenfhundertstel(double x) {
    // nearbyint follows the current rounding mode, by default halves to even: 0.125 gives 2.5,
    // then 2, so 0.10, while 0.375 gives 7.5, then 8, so 0.40. std::round would turn the first
    // into 0.15.
    return std::nearbyint(x * 20) / 20;
}
// Halves go away from zero here, unlike in the rounding to 0.05: 0.125 gives 12.5, then 13, so
// 0.13.
double Hundertstel(double x) {
    return std::round(x * 100) / 100;
}

// The temperature fields in the display unit: one decimal as the fields show them.
QString Temperatur(const TEinheiten& e, double celsius) {
    // The argument must be in °C. A number just read from a field is already in the display unit
    // and would be converted twice.
    return ZahlMitNachKomma(e.TemperatureFromCelsius(celsius), 1);
}

// Shows or hides controls and panels by name.
void Zeigen(TTechnikFenster& f, std::initializer_list<const char*> namen, bool sichtbar) {
    // The prefix "Panel" decides which of the two maps is meant, so a control must not be given a
    // name that starts with it. An unknown name throws from F or Panel.
    for (const char* n : namen) {
        const QString name = QLatin1String(n);
        if (name.startsWith(QLatin1String("Panel")))
            f.Panel(name) = sichtbar;
        else
            f.F(name).sichtbar = sichtbar;
    }
}

// The mains frequency a motor's voltage text names ("460V Y/D (60 Hz)"); a text without one is
// the ordinary 50 Hz motor.
double MotorFrequenz(const QString& spannung) {
    // Takes the first run of digits that stands directly before "Hz", blanks allowed: in "460V Y/D
    // (60 Hz)" the 460 is followed by "V" and is passed over, so the result is 60. The pattern is
    // static, so it is built once.
    static const QRegularExpression hz(QStringLiteral("(\\d+)\\s*Hz"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = hz.match(spannung);
    return m.hasMatch() ? m.captured(1).toDouble() : 50.0;
}

// The refrigerants of the positioned data article, alphabetical, "R404A" as "R404A, R507".
QStringList KaeltemittelDesArtikels(TDataModule1& dm) {
    // Walks the capacity records and reads the refrigerant that TBKMittelS shows for the current
    // one, so TBArtikel has to stand on the data article beforehand. The walk moves TBLeistung,
    // which is put back on its first record at the end.
    QStringList l;
    TTable& L = dm.TBLeistung;
    for (L.First(); !L.Eof(); L.Next()) {
        if (dm.TBKMittelS.IsEmpty()) continue;
        QString r = dm.TBKMittelS.AsString(QStringLiteral("Ashrae"));
        if (r.compare(QLatin1String("R404A"), Qt::CaseInsensitive) == 0) r = QStringLiteral("R404A, R507");
        // Several records may name the same refrigerant; it is listed once.
        if (!l.contains(r)) l << r;
    }
    // The first entry after sorting matters beyond the display: ArtikelWechsel falls back to it
    // when the wanted refrigerant is not in the list.
    std::sort(l.begin(), l.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    L.First();
    return l;
}

// The refrigerant a list entry names in the capacity records.
QString Ashrae(const QString& eintrag) {
    // Undoes the spelling KaeltemittelDesArtikels gives the list: "R404A, R507" becomes "R404A"
    // again, other entries go through unchanged. Record lookups need this form, comparisons with
    // the list need the other one.
    return eintrag.contains(QLatin1String("R404A"), Qt::CaseInsensitive) ? QStringLiteral("R404A") : eintrag;
}

// Clears texts and leaves visibility alone, so a failed refresh does not change the layout.
void AusgabenLeeren(TTechnikFenster& f) {
    for (const char* n : kAusgaben)
        f.F(QLatin1String(n)).text.clear();
}

// Extremes of the dashed polygon (the blue one when it has no points) of the current record, °C.
TTechnikHuelle MinMaxTabLeistung(const TDataModule1& dm) {
    // Kind 2 is the dashed polygon and kind 1 the blue one. The points are counted from 1, hence
    // the loop bounds below.
    KoordRec p = KoordinatenHolen(dm.TBLeistung, 2);
    if (p.count == 0) p = KoordinatenHolen(dm.TBLeistung, 1);
    // Starts beyond any envelope temperature, minimum high and maximum low, so that the first
    // point replaces all four values.
    TTechnikHuelle h{2147483647.0, 2147483647.0, -2147483648.0, -2147483648.0};
    for (int i = 1; i <= p.count; ++i) {
        h.t0min = std::min(h.t0min, double(p.to[i]));
        h.t0max = std::max(h.t0max, double(p.to[i]));
        h.tcmin = std::min(h.tcmin, double(p.tc[i]));
        h.tcmax = std::max(h.tcmax, double(p.tc[i]));
    }
    // Without points the start values would survive as limits. With zeros both axes have minimum
    // equal to maximum, so T0Flach and TcFlach hold and Begrenzen leaves t0 and tc alone.
    if (p.count == 0) h = {0, 0, 0, 0};
    return h;
}

} // namespace

const std::vector<TSeitenName>& TechnikSeitenNamen() {
    using S = TSeitenSichtbarkeit;
    // A static inside the function is built on first use. The control table calls this function
    // while it is itself being initialized, and a table at namespace level further down would
    // still be empty then.
    static const std::vector<TSeitenName> seiten = {
        {"TabSheet2", QT_TRANSLATE_NOOP("TFrmTechnik", "Techn. Daten")},
        {"TabSheet6", QT_TRANSLATE_NOOP("TFrmTechnik", "Lieferumfang")},
        {"TabSheet5", QT_TRANSLATE_NOOP("TFrmTechnik", "Zubehör")},
        {"TabSheet4", QT_TRANSLATE_NOOP("TFrmTechnik", "Maße und Anschlüsse"), S::MitZeichnung},
        {"TabSheet1", QT_TRANSLATE_NOOP("TFrmTechnik", "Produktfoto"), S::MitFoto},
        {"TabSheet3", QT_TRANSLATE_NOOP("TFrmTechnik", "Einsatzgrenzen")},
        {"TabSheet7", QT_TRANSLATE_NOOP("TFrmTechnik", "Tabelle Leistungsdaten")},
        {"TabSheet8", QT_TRANSLATE_NOOP("TFrmTechnik", "Ausschreibungstexte"), S::MitAusschreibung},
        {"TntTabSheet1", "", S::Nie},
    };
    return seiten;
}

const char* TechnikSeitenTitel(const char* name) {
    // The title comes back untranslated, and an unknown page name gives an empty string and not
    // null, so the result can be passed on without a check.
    for (const TSeitenName& s : TechnikSeitenNamen())
        if (qstrcmp(s.name, name) == 0) return s.titel;
    return "";
}

std::vector<TFrequenzZeile> FrequenzZeilen(const TTechnikFenster& f) {
    // Each row names caption, field and unit. A tandem has one row for each compressor; otherwise
    // it is the mains frequency with a motor and the shaft speed without one. MitMotor is set by
    // EingabenSchreiben, so the answer reflects the last refresh that got that far.
    if (f.Tandem) return {{"TntLabel21", "ediHz", "Label11"}, {"TntLabel19", "ediHZ2", "TntLabel20"}};
    return {FrequenzZeile(f.MitMotor)};
}

TFrequenzZeile FrequenzZeile(bool mitMotor) {
    return mitMotor ? TFrequenzZeile{"Label10", "ediHz", "Label11"}
                    : TFrequenzZeile{"Label21", "ediN", "Label9"};
}

const std::vector<TSteuerelement>& Steuerelemente() {
    return kSteuerelemente;
}

const TSteuerelement* Steuerelement(const QString& name) {
    // Names are compared exactly, including case ("ediHz" but "ediHZ2"). The pointer leads into
    // the constant table, so the caller does not own it; null means the name is not declared.
    for (const TSteuerelement& s : kSteuerelemente)
        if (name == QLatin1String(s.name)) return &s;
    return nullptr;
}

const std::vector<TFensterPanel>& Panels() {
    return kPanels;
}

TFeld& TTechnikFenster::F(const QString& name) {
    const auto it = Felder.find(name);
    if (it != Felder.end()) return it->second;
    // A declared control without an entry gets one on first access. An undeclared name throws, so
    // a typing error shows up at once and does not create a field nobody displays.
    if (!Steuerelement(name))
        throw SelkonError(QStringLiteral("The technical-data window has no control \"%1\"").arg(name));
    return Felder[name];
}

const TFeld& TTechnikFenster::F(const QString& name) const {
    const auto it = Felder.find(name);
    if (it != Felder.end()) return it->second;
    if (!Steuerelement(name))
        throw SelkonError(QStringLiteral("The technical-data window has no control \"%1\"").arg(name));
    // The read-only access cannot create an entry, so a declared control without one reads as
    // empty, hidden and disabled. The shared object is constant and is returned by reference.
    static const TFeld leer{QString(), false, false};
    return leer;
}

bool& TTechnikFenster::Panel(const QString& name) {
    // The name is checked against the panel table before the map is touched. The map access then
    // creates a missing entry as false, that is, hidden.
    for (const TFensterPanel& p : kPanels)
        if (name == QLatin1String(p.name)) return PanelZustand[name];
    throw SelkonError(QStringLiteral("The technical-data window has no panel \"%1\"").arg(name));
}

bool TTechnikFenster::Panel(const QString& name) const {
    for (const TFensterPanel& p : kPanels)
        if (name == QLatin1String(p.name)) {
            // A declared panel without a stored state counts as hidden, and reading it adds no
            // entry.
            const auto it = PanelZustand.find(name);
            return it != PanelZustand.end() && it->second;
        }
    throw SelkonError(QStringLiteral("The technical-data window has no panel \"%1\"").arg(name));
}

void SichtbarkeitAbleiten(TTechnikFenster& f) {
    // A panel is shown when it and every panel around it are.
    auto panelSichtbar = [&](const char* name) {
        // Climbs from the panel to its container until there is none. Panel15 asks for its own
        // flag and then for that of Panel9, so the currents of the two compressors stay hidden in
        // the layout of one compressor although Panel15 itself is on. Containers must not form a
        // circle, or the loop would not end.
        for (const char* p = name; p;) {
            if (!f.Panel(QLatin1String(p))) return false;
            const char* in = nullptr;
            for (const TFensterPanel& x : kPanels)
                if (qstrcmp(x.name, p) == 0) in = x.in;
            p = in;
        }
        return true;
    };
    // Panel contents and followers are overwritten below. To show or hide one of them, set its
    // panel or the field it follows; a value set directly on the control lasts only until this
    // function runs again. Controls with neither keep what was set.
    std::map<QString, bool> inPanel;
    for (const TFensterPanel& p : kPanels)
        for (const char* n : p.inhalt)
            inPanel[QLatin1String(n)] = panelSichtbar(p.name);
    // Fields first (they have their own rules), then what follows them.
    for (const TSteuerelement& s : kSteuerelemente) {
        const QString name = QLatin1String(s.name);
        const auto it = inPanel.find(name);
        if (s.folgt) {
            bool v = f.F(QLatin1String(s.folgt)).sichtbar;
            if (it != inPanel.end()) v = v && it->second;
            f.F(name).sichtbar = v;
        } else if (it != inPanel.end()) {
            f.F(name).sichtbar = it->second;
        }
    }
}

QStringList TTechnikFenster::Hinweise() const {
    QStringList l;
    // Asks for the visibility of the note controls, so the result is the state of the last
    // successful refresh, in table order.
    for (const HinweisEintrag& h : kHinweise)
        if (F(QLatin1String(h.name)).sichtbar) l << QLatin1String(h.name);
    return l;
}

const QStringList& HinweisNamen() {
    // Derived from the table and not written out a second time, so names and captions cannot drift
    // apart. Built once and then shared.
    static const QStringList namen = [] {
        QStringList l;
        for (const HinweisEintrag& h : kHinweise)
            l << QLatin1String(h.name);
        return l;
    }();
    return namen;
}

const char* HinweisText(const QString& name) {
    for (const HinweisEintrag& h : kHinweise)
        if (name == QLatin1String(h.name)) return h.text;
    return "";
}

QString XForm(const QString& b) {
    return XEinfuegen(b);
}

QString SchlichtForm(const QString& b) {
    // The first digit from 1 to 9 decides. In "ABX42" it is the 4 with an "X" before it, which
    // gives "AB42"; in "AB4X2" the 4 follows a "B", so the text comes back unchanged. The scan
    // starts at 1 because the character before is read.
    for (int i = 1; i < b.size(); ++i) {
        const QChar c = b[i];
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) {
            if (b[i - 1] != QLatin1Char('X')) return b;
            QString r = b;
            r.remove(i - 1, 1);
            return r;
        }
    }
    return b;
}

void FensterAnlegen(TTechnikFenster& f, const TEinheiten& e) {
    // Every declared control, shown with an empty text, unless said otherwise below.
    f.Felder.clear();
    // A full set of entries is created first, so the settings below need to name just the controls
    // that differ from the default. Whatever the fields held before is lost.
    for (const TSteuerelement& s : kSteuerelemente)
        f.Felder[QLatin1String(s.name)] = TFeld{};
    f.PanelZustand.clear();
    for (const TFensterPanel& p : kPanels)
        f.PanelZustand[QLatin1String(p.name)] = false;
    // The window starts in the layout of one compressor. Panel15 may be on as well, because it
    // lies in Panel9 and stays hidden as long as that is off.
    f.Panel("Panel10") = true;
    f.Panel("Panel15") = true;
    auto setze = [&](const char* n, const QString& text, bool sichtbar = true) {
        f.F(QLatin1String(n)) = TFeld{text, sichtbar, true};
    };
    // Start values for an operating point that can be computed as it stands. Temperatures are
    // given in °C and converted, since the refresh will read the texts back in the display unit.
    setze("ediHz", QStringLiteral("50"));
    setze("cmbHZ", QStringLiteral("50"), false);
    setze("ediHZ2", QStringLiteral("50"));
    setze("ediN", QStringLiteral("1450"), false);
    setze("t0", Temperatur(e, -10));
    setze("tc", Temperatur(e, 40));
    setze("tcle", Temperatur(e, 40), false);
    setze("tle", Temperatur(e, 32), false);
    // A difference is scaled without the offset of 32: 2 K is 3.6 in °F, where the conversion for
    // temperatures would give 35.6.
    setze("tu", ZahlAllgemein(e.TempDiffFromKelvin(2)));
    setze("tsaug", Temperatur(e, 20));
    setze("tue", ZahlAllgemein(e.TempDiffFromKelvin(5)));
    setze("pol", PolText(true), false);
    setze("MotorComboText", QString(), false);
    // Unit labels by their tags: temperature, temperature difference, capacity, power.
    const QString temp = e.LabelText(5).value_or(QString());
    // A unit label that is not available becomes an empty text, so the caption is blank and the
    // window still opens.
    const QString diff = e.LabelText(6).value_or(QString());
    const QString kap = e.LabelText(3).value_or(QString());
    const QString leist = e.LabelText(4).value_or(QString());
    for (const char* n : {"Label3", "Label2", "tletxt2", "Label14", "TntLabel22"})
        setze(n, temp);
    for (const char* n : {"Label12", "Label13"})
        setze(n, diff);
    for (const char* n : {"Label30", "Label31", "Label34"})
        setze(n, kap);
    setze("Label33", leist);
    setze("Label35", QStringLiteral("kg/s"));
    setze("Label11", QStringLiteral("Hz"));
    setze("TntLabel20", QStringLiteral("Hz"));
    setze("Label9", QStringLiteral("1/min"));
    setze("StromText2", QStringLiteral("A"));
    setze("DrehmomentText2", QStringLiteral("Nm"), false);
    setze("lblSumme", QStringLiteral("1+2:"));
    setze("lblVerdichter1", QStringLiteral("1:"));
    setze("lblVerdichter2", QStringLiteral("2:"));
    // Of the pages, those marked Nie are hidden here; the others keep the default, shown.
    for (const TSeitenName& s : TechnikSeitenNamen())
        if (s.sichtbar == TSeitenSichtbarkeit::Nie) setze(s.name, QString(), false);
    f.Seitenmarken.clear();
    for (const char* n : {"Label19", "drehmomenttext", "spannung", "TntLabel21"})
        setze(n, QString(), false);
    for (const HinweisEintrag& h : kHinweise)
        setze(h.name, QString(), false);
    f.Gueltig = false;
    f.MitMotor = false;
    // Needed at the end because hiding "tle" or "ediN" above does not yet hide their captions,
    // spin buttons and units.
    SichtbarkeitAbleiten(f);
}

QString PolText(bool vierPolig) {
    // The caption names the winding the button switches to.
    QString text = QCoreApplication::translate("TFrmTechnik", kPolText);
    // Drops the space and the digit, then appends the number of the other winding: on the normal
    // winding the caption ends in " 8", on the slow one in " 4".
    text.chop(2);
    return text + (vierPolig ? QStringLiteral(" 8") : QStringLiteral(" 4"));
}

void PolUmschalten(TDataModule1& dm, const TEinheiten& e, TTechnikFenster& f) {
    // Changes the flag, the caption, the designation and possibly t0, but computes nothing: the
    // results still belong to the former winding until the caller runs NeuesBild.
    f.VierPolig = !f.VierPolig;
    f.F("pol").text = PolText(f.VierPolig);
    // An ID of 0 means no article is chosen. Flag and caption have changed by then, so the button
    // works without an article too.
    if (!f.AktArtikelID || !dm.Oeffnen(dm.TBArtikel).Locate({f.AktArtikelID})) return;
    const QString r = f.F("KMListbox").text.toUpper();
    const QString b = dm.TBArtikel.AsString(QStringLiteral("Bezeichnung1"));
    // The name is built anew from the article's own designation and not from the text shown, so
    // switching back restores the original order of the poles without having to undo the
    // replacement.
    QString name = (r == QLatin1String("R22") || r == QLatin1String("R717")) ? SchlichtForm(b) : XForm(b);
    if (!f.VierPolig) {
        // The slow winding's designation names its poles first.
        const int p = name.indexOf(QLatin1String("8/4"));
        if (p > 0) name.replace(p, 3, QStringLiteral("4/8"));
        // R22 and R404A are not run below -25 °C on the slow winding.
        const auto t0 = Zahl(f.F("t0").text);
        // The limit is converted because the field holds the display unit: -25 °C is compared as
        // -13 °F. An unreadable text is left for the refresh to report, and switching back to the
        // normal winding does not bring the former t0 back.
        if ((r.contains(QLatin1String("R22")) || r.contains(QLatin1String("R404"))) && t0 &&
            *t0 < e.TemperatureFromCelsius(-25))
            f.F("t0").text = Temperatur(e, -25);
    }
    f.F("ComboBox1").text = name;
}

QString HertzPruefen(const QString& bezeichnung, const QString& text) {
    // Returns the text for the frequency field. An unreadable entry becomes 50 and zero or less
    // becomes 1, which the limits of the series below can still raise.
    double wert = Zahl(text).value_or(50);
    if (wert <= 0) wert = 1;
    QString groesse;
    int i = 0;
    // Finds the size: the first run of digits 1 to 9 in the designation. A 0 does not start it and
    // ends it, so "QN34" gives "34".
    while (i < bezeichnung.size() &&
           !(bezeichnung[i] >= QLatin1Char('1') && bezeichnung[i] <= QLatin1Char('9')))
        ++i;
    while (i < bezeichnung.size() && bezeichnung[i] >= QLatin1Char('1') && bezeichnung[i] <= QLatin1Char('9'))
        groesse += bezeichnung[i++];
    const QString gross = bezeichnung.toUpper();
    const bool serie = bezeichnung.size() > 2 &&
                       (gross.startsWith(QLatin1String("QM")) || gross.startsWith(QLatin1String("QN")) ||
                        gross.startsWith(QLatin1String("UQM")) || gross.startsWith(QLatin1String("UQN")) ||
                        gross.startsWith(QLatin1String("VQM")) || gross.startsWith(QLatin1String("VQN")));
    if (!groesse.isEmpty() && serie) {
        const int g = groesse.toInt();
        // Sizes not named below keep 30 to 60 Hz. For "QN34" the range is 25 to 70 Hz, so 80
        // becomes "70" and 20 becomes "25".
        int min = 30, max = 60;
        if (g == 12 || g == 22) {
            max = 70;
        } else if (g == 34) {
            min = 25;
            max = 70;
        } else if (g >= 4 && g <= 8) {
            min = 25;
            // Sizes 4 to 8 go to 70 Hz when the designation itself starts with QN and names
            // neither CO2 nor R410A. A "UQN6" or "VQN6" does not start with QN and stays at 60.
            const bool qn = gross.startsWith(QLatin1String("QN")) && !gross.contains(QLatin1String("CO2")) &&
                            !gross.contains(QLatin1String("R410A"));
            max = qn ? 70 : 60;
        }
        if (wert < min) return QString::number(min);
        if (wert > max) return QString::number(max);
    }
    // Designations outside the listed series, or without a size, have no limits here; their number
    // is just written in the general format.
    return ZahlAllgemein(wert);
}

void ArtikelWechsel(TDataModule1& dm, TStoff& stoff, const TEinheiten& e, TTechnikFenster& f,
                    bool vonBenutzer) {
    // Makes the designation in ComboBox1 the current article: finds its ID, settles the
    // refrigerant, adapts the name to it, chooses the layout and refreshes. With `vonBenutzer` the
    // refrigerant is derived from the picked name and the remembered choice; without it, the one
    // already in KMListbox is wanted.
    QString bezeichnung = f.F("ComboBox1").text;
    QString r = f.F("KMListbox").text;
    const QString gross = bezeichnung.toUpper();
    // Series W (not WY) has no tender text.
    f.F("TabSheet8").sichtbar =
        !(gross.startsWith(QLatin1Char('W')) && !gross.startsWith(QLatin1String("WY")));

    if (vonBenutzer) {
        // An "X" before a size digit marks the HFC forms; a designation without it is the R22 form.
        bool x = false;
        for (int i = 0; i + 2 < bezeichnung.size(); ++i)
            if (bezeichnung[i] == QLatin1Char('X') && bezeichnung[i + 1] >= QLatin1Char('1') &&
                bezeichnung[i + 1] <= QLatin1Char('9'))
                x = true;
        // An empty refrigerant is in no list, so the first one of the article is taken below. R22
        // likewise holds only if the article has data for it, and a remembered refrigerant can
        // still replace either.
        r = x ? QString() : QStringLiteral("R22");
    }
    // The pole switch: a new article starts on the normal winding with the picked designation.
    f.F("pol").sichtbar =
        bezeichnung.contains(QLatin1String("4/8")) || bezeichnung.contains(QLatin1String("8/4"));
    f.VierPolig = true;
    f.F("pol").text = PolText(true);

    if (bezeichnung.size() > 2 &&
        (gross.startsWith(QLatin1String("QNW")) || gross.startsWith(QLatin1String("WY")))) {
        // These series carry the refrigerant in the name. "WY12 - R134a" has " -" at position 4:
        // the name becomes "WY12", and the refrigerant starts three characters later, at "R134a".
        const int p = bezeichnung.lastIndexOf(QLatin1String(" -"));
        if (p >= 3) {
            const QString teil = bezeichnung.left(p);
            // The list entry is shortened as well, because the search further down compares the
            // shortened name with the list.
            for (QString& item : f.Items)
                if (item.compare(bezeichnung, Qt::CaseInsensitive) == 0) item = teil;
            r = bezeichnung.mid(p + 3);
            bezeichnung = teil;
        }
    }
    // From here on the spelling of the refrigerant list is needed, as `contains` compares whole
    // entries.
    if (r.contains(QLatin1String("R404A"))) r = QStringLiteral("R404A, R507");

    // The list entry by the designation, its X form or its plain form.
    int id = 0;
    // Tried in this order, so an entry that matches as written wins over one found by adding or
    // removing the "X". Items and Items2 run in parallel, and an entry without a matching ID is
    // passed over.
    for (const QString& form : {bezeichnung, XForm(bezeichnung), SchlichtForm(bezeichnung)}) {
        for (int i = 0; i < f.Items.size() && id == 0; ++i)
            if (f.Items[i].compare(form, Qt::CaseInsensitive) == 0 && i < static_cast<int>(f.Items2.size()))
                id = f.Items2[static_cast<std::size_t>(i)];
        if (id) break;
    }
    // Cleared before the lookup is judged: if the article is not found, later refreshes stop at
    // once and do not compute the previous article under a new name.
    f.AktArtikelID = 0;
    if (id == 0 || !dm.Oeffnen(dm.TBArtikel).Locate({id})) {
        SichtbarkeitAbleiten(f);
        return;
    }
    f.AktArtikelID = id;
    f.ArtikelGewaehlt = true;
    f.Seitenmarken.clear();
    // Read while TBArtikel stands on the article itself. After PunktPositionieren it may stand on
    // the base article, so ArtikelLesen takes the product group from this field.
    f.Produktgruppe = dm.TBArtikel.AsInteger(QStringLiteral("Produktgruppe"));
    f.DatenArtikelID = DatenArtikelHolen(dm);
    // 0 means the article uses its own records.
    if (f.DatenArtikelID == id) f.DatenArtikelID = 0;

    // The refrigerants of the article's data, before anything is computed: the shown values always
    // belong to the refrigerant shown.
    dm.Oeffnen(dm.TBLeistung);
    dm.Oeffnen(dm.TBKMittelS);
    // The capacity records read next belong to the article TBArtikel stands on, so the cursor goes
    // to the base article for the list and back afterwards. The condenser link and the designation
    // read later are those of the article itself.
    if (f.DatenArtikelID) dm.TBArtikel.Locate({f.DatenArtikelID});
    f.Kaeltemittelliste = KaeltemittelDesArtikels(dm);
    f.KMListeArtikelID = id;
    // With an empty list `value(0)` gives an empty text, and the refresh then ends with a message.
    if (!f.Kaeltemittelliste.contains(r)) r = f.Kaeltemittelliste.value(0);
    // The remembered refrigerant wins after a pick when the article has it.
    if (vonBenutzer && !f.GemerktesKaeltemittel.isEmpty() &&
        f.Kaeltemittelliste.contains(f.GemerktesKaeltemittel))
        r = f.GemerktesKaeltemittel;
    // An article without refrigerants does not erase the remembered one, so the next pick can
    // return to it.
    if (!r.isEmpty()) f.GemerktesKaeltemittel = r;
    f.F("KMListbox").text = r;
    dm.TBArtikel.Locate({id});

    // A condensing unit is balanced against its own condenser for this refrigerant.
    f.KondensatorNr = KondensatorNrSuchen(dm, id, Ashrae(r));

    const QString ru = r.toUpper();
    // R22 and R717 go with the form without "X", other refrigerants with the "X" form, so name and
    // refrigerant shown agree even when the pick was spelled the other way.
    bezeichnung = (ru == QLatin1String("R22") || ru == QLatin1String("R717")) ? SchlichtForm(bezeichnung)
                                                                              : XForm(bezeichnung);
    // These groups show the refrigerant in the name. The section before the comma turns "R404A,
    // R507" into "R404A".
    if (f.Produktgruppe == 23 || f.Produktgruppe == 26)
        bezeichnung = dm.TBArtikel.AsString(QStringLiteral("Bezeichnung1")) + QStringLiteral(" - ") +
                      r.section(QLatin1Char(','), 0, 0);
    f.F("ComboBox1").text = bezeichnung;
    f.GemerkteBezeichnung = bezeichnung;

    // The tandem is recognised by the name shown. It has to be settled before the refresh, since
    // EingabenLesen reads the second frequency for a tandem alone.
    f.Tandem = bezeichnung.toUpper().contains(QLatin1String("UQN")) ||
               bezeichnung.toUpper().contains(QLatin1String("UQM"));
    Zeigen(f, {"Panel9", "Panel12"}, f.Tandem);
    Zeigen(f, {"Panel10"}, !f.Tandem);
    NeuesBild(dm, stoff, e, f);
}

void AusErgebnislisteOeffnen(TDataModule1& dm, TStoff& stoff, const TEinheiten& e, TTechnikFenster& f,
                             const TTechnikAufruf& a) {
    // Takes over list and operating point from the caller, whose texts are already in the display
    // units, and lets ArtikelWechsel do the rest. Items and Items2 must grow together because the
    // position links name and ID.
    f.Items.clear();
    f.Items2.clear();
    for (const TArtikelTyp& t : a.Typen) {
        f.Items << t.Typ;
        f.Items2.push_back(t.ArtikelID);
    }
    f.F("ComboBox1").text = a.Typ;
    f.F("KMListbox").text = a.Kaeltemittel;
    auto temperatur = [&](const char* feld, const QString& text) {
        // A text that is not a number leaves the field as it was. A readable one is rewritten with
        // one decimal, the form the temperature fields use.
        if (const auto v = Zahl(text)) f.F(QLatin1String(feld)).text = ZahlMitNachKomma(*v, 1);
    };
    temperatur("t0", a.T0);
    temperatur("tc", a.Tc);
    temperatur("tsaug", a.Tsaug);
    if (const auto v = Zahl(a.Tu)) f.F("tu").text = ZahlAllgemein(*v);
    if (!a.Tue.isEmpty())
        if (const auto v = Zahl(a.Tue)) f.F("tue").text = ZahlAllgemein(*v);
    if (a.Aggregatmodus) temperatur("tle", a.Tle);
    // Makes ArtikelLesen treat the article as a condensing unit whatever its name or group,
    // provided a condenser was found for it.
    f.AusLukoSuche = a.Aggregatmodus;
    f.F("ediHz").text = a.Frequenz.isEmpty() ? QStringLiteral("50") : a.Frequenz;
    f.F("ediN").text = ZahlAllgemein(a.Drehzahl);
    f.AusBrowser = a.AusBrowser;
    // Passing false keeps the refrigerant of the call; as a user's pick it could be replaced by
    // the remembered one.
    ArtikelWechsel(dm, stoff, e, f, false);
    if (a.AusBrowser && f.AktArtikelID) {
        // The browser then runs the frequency field's exit: its limits apply at once.
        f.F("ediHz").text = HertzPruefen(f.F("ComboBox1").text, f.F("ediHz").text);
        NeuesBild(dm, stoff, e, f);
    }
}

TTechnikAufruf BrowserAufruf(const std::vector<TArtikelTyp>& artikel, int gruppe, const TVorgaben& v,
                             const TEinheiten& e) {
    TTechnikAufruf a;
    a.AusBrowser = true;
    // A duplex (two compressors on one record) is named with a leading "U", as the result list
    // names it: the "U" opens the window with the tandem columns and both compressors' totals.
    const int art = ProduktArt(gruppe);
    // Product kinds 14 and 15 are the duplexes. A name that already starts with "U" is kept, so it
    // does not get a second one.
    const bool duplex = art == 14 || art == 15;
    for (const TArtikelTyp& t : artikel)
        a.Typen.push_back(
            {duplex && !t.Typ.startsWith(QLatin1Char('U')) ? QLatin1Char('U') + t.Typ : t.Typ, t.ArtikelID});
    // The first article is the one opened. With an empty list the name stays empty.
    if (!a.Typen.empty()) a.Typ = a.Typen.front().Typ;
    QString km = v.Kaeltemittel.isEmpty() ? QStringLiteral("R134a") : v.Kaeltemittel;
    if (km.contains(QLatin1String("R404A"))) km = QStringLiteral("R404A, R507");
    a.Kaeltemittel = km;
    // In °F with up to two decimals, in °C in the general format.
    const bool fahrenheit = Fahrenheit(e);
    // Rounds in °F alone: a subcooling of 2 K is 3.6, and with 0 places it becomes 4. In °C the
    // value is passed to the general format as it is.
    auto zahl = [&](double w, int stellen) {
        const double f = std::pow(10.0, stellen);
        return ZahlAllgemein(fahrenheit ? std::round(w * f) / f : w);
    };
    a.T0 = zahl(e.TemperatureFromCelsius(v.t0), 2);
    a.Tc = zahl(e.TemperatureFromCelsius(v.tc), 2);
    a.Tsaug = zahl(e.TemperatureFromCelsius(v.tsaug), 2);
    a.Tu = zahl(e.TempDiffFromKelvin(v.tu), 0);
    a.Tue = zahl(e.TempDiffFromKelvin(v.tue), 0);
    // Groups 55 and 57 are condensing units. Other groups get no air temperature, and the window
    // then leaves its own unchanged.
    a.Aggregatmodus = gruppe == 55 || gruppe == 57;
    if (a.Aggregatmodus) a.Tle = ZahlMitNachKomma(e.TemperatureFromCelsius(v.tle), 1);
    a.Frequenz = ZahlAllgemein(v.Frequenz);
    a.Drehzahl = static_cast<int>(std::lround(v.Drehzahl));
    return a;
}

void EinheitenGeaendert(TDataModule1& dm, TStoff& stoff, const TEinheiten& e, TTechnikFenster& f,
                        int alteTemperatur) {
    // `e` already holds the new unit, and the former index has to be passed in because the field
    // texts are still written in the old one.
    const int neu = e.CommittedTemperatureIndex();
    if (neu != alteTemperatur) {
        // Every temperature field from the old unit into the new one, so the operating point stays.
        auto celsius = [&](double v) { return alteTemperatur == 1 ? FahrenheitToCelsius(v) : v; };
        // Differences need their own way back: 9 in °F is 5 K, while the conversion for
        // temperatures would give about -12.8.
        auto kelvin = [&](double v) { return alteTemperatur == 1 ? RankineToKelvin(v) : v; };
        for (const char* n : {"t0", "tc", "tcle", "tle", "tsaug"})
            if (const auto v = Zahl(f.F(QLatin1String(n)).text))
                f.F(QLatin1String(n)).text = Temperatur(e, celsius(*v));
        for (const char* n : {"tu", "tue"})
            if (const auto v = Zahl(f.F(QLatin1String(n)).text))
                f.F(QLatin1String(n)).text = ZahlAllgemein(e.TempDiffFromKelvin(kelvin(*v)));
    }
    // The labels are renewed even if the temperature unit is unchanged, since the capacity or
    // power unit may be the one that changed. The result texts follow through the refresh at the
    // end.
    const QString temp = e.LabelText(5).value_or(QString());
    for (const char* n : {"Label3", "Label2", "tletxt2", "Label14", "TntLabel22"})
        f.F(QLatin1String(n)).text = temp;
    for (const char* n : {"Label12", "Label13"})
        f.F(QLatin1String(n)).text = e.LabelText(6).value_or(QString());
    for (const char* n : {"Label30", "Label31", "Label34"})
        f.F(QLatin1String(n)).text = e.LabelText(3).value_or(QString());
    f.F("Label33").text = e.LabelText(4).value_or(QString());
    NeuesBild(dm, stoff, e, f);
}

bool TTechnikArtikel::Polumschaltbar() const {
    // Both spellings of the poles count. The designation tested is that of the data article, as
    // ArtikelLesen reads it after positioning.
    return ProduktArt == 4 &&
           (Bezeichnung1.contains(QLatin1String("8/4")) || Bezeichnung1.contains(QLatin1String("4/8")));
}

std::optional<TTechnikEingaben> EingabenLesen(const TTechnikFenster& f, const TEinheiten& e,
                                              QString* fehler) {
    // Stores the number when the text is readable and otherwise keeps the first message. `fehler`
    // must therefore be a valid pointer to an empty string when the function is called.
    auto lies = [&](const char* feld, double* ziel) {
        const auto v = Zahl(f.F(QLatin1String(feld)).text);
        if (!v && fehler->isEmpty())
            *fehler = QCoreApplication::translate("TFrmTechnik", "\"%1\" ist keine gültige Zahl.")
                          .arg(f.F(QLatin1String(feld)).text);
        if (v) *ziel = *v;
        return v.has_value();
    };
    TTechnikEingaben w;
    // A single & does not stop at the first failure, so the remaining fields are read too. The
    // frequency comes from ediHz for group 26 as well; cmbHZ is merely given a copy of that text.
    bool ok = lies("t0", &w.t0) & lies("tc", &w.tc) & lies("tsaug", &w.tsaug) & lies("tu", &w.tu) &
              lies("tue", &w.tue) & lies("tle", &w.tle) & lies("ediHz", &w.hz1) & lies("ediN", &w.n);
    w.hz2 = 50;
    // The call stands before && so that ediHZ2 is read even when another field has failed. Without
    // a tandem its text is ignored and 50 Hz is used.
    if (f.Tandem) ok = lies("ediHZ2", &w.hz2) && ok;
    if (!ok) return std::nullopt;
    // Converted once the fields have been read; up to here the numbers are in display units.
    // Temperatures and differences take different conversions because of the offset in °F.
    w.t0 = e.TemperatureToCelsius(w.t0);
    w.tc = e.TemperatureToCelsius(w.tc);
    w.tsaug = e.TemperatureToCelsius(w.tsaug);
    w.tle = e.TemperatureToCelsius(w.tle);
    w.tu = e.TempDiffToKelvin(w.tu);
    w.tue = e.TempDiffToKelvin(w.tue);
    return w;
}

TTechnikArtikel ArtikelLesen(TDataModule1& dm, const TTechnikFenster& f) {
    // Has to come first: it throws for a missing article or record, and it leaves TBArtikel on the
    // data article. Designation, product kind, speed limits and maximum power below are therefore
    // those of the base article when the article uses one.
    PunktPositionieren(dm, f.AktArtikelID, Ashrae(f.F("KMListbox").text));
    TTable& A = dm.TBArtikel;
    TTechnikArtikel a;
    a.ProduktArt = ProduktArtHolen(A);
    a.Produktgruppe = f.Produktgruppe;
    a.Bezeichnung = f.F("ComboBox1").text;
    a.Bezeichnung1 = A.AsString(QStringLiteral("Bezeichnung1"));
    a.Kaeltemittel = dm.TBKMittelS.IsEmpty() ? QString() : dm.TBKMittelS.AsString(QStringLiteral("Ashrae"));
    a.MitMotor = !dm.TBMotorArtikel.IsEmpty();
    if (a.MitMotor) dm.TBMotorArtikel.First();
    a.Tandem = f.Tandem;
    a.KondensatorNr = f.KondensatorNr;
    // Condensing units balance tc with their condenser; one without condenser data has nothing to
    // balance against and is computed at the tc entered.
    const QString b1 = a.Bezeichnung1.toUpper();
    // The name marks a condensing unit by " L" or " SL" together with VQM or VQN. Otherwise the
    // product group decides, or the fact that the window was opened in condensing-unit mode.
    const bool luko = ((b1.contains(QLatin1String(" L")) || b1.contains(QLatin1String(" SL"))) &&
                       (b1.contains(QLatin1String("VQM")) || b1.contains(QLatin1String("VQN")))) ||
                      a.Produktgruppe == 55 || a.Produktgruppe == 57 || f.AusLukoSuche;
    a.LuftGekuehlt = luko && a.KondensatorNr != 0;
    // Two sets of limits are kept: this polygon's extremes correct the field texts, and the bounds
    // read next limit the values that are computed with.
    a.Huelle = MinMaxTabLeistung(dm);
    a.Grenzen = EnvelopeBounds(dm);
    a.nMin = A.AsInteger(QStringLiteral("nGrmin"));
    a.nMax = A.AsInteger(QStringLiteral("nGrmax"));
    a.MaxLeistung = A.AsFloat(QStringLiteral("MaximaleAntriebsleistung"));
    return a;
}

namespace {

// The speed follows the frequency (a speed entered at 50 Hz scales with it); an open compressor
// keeps to its speed limits, noting when it was beyond them; series WY runs at 1400 1/min at least.
void DrehzahlBegrenzen(TTechnikBegrenzt& b, const TTechnikArtikel& a, double vorherigeFrequenz) {
    // The speed in the field already includes the factor of the last frequency, so that is divided
    // out before the new one is applied. 1450 at 50 Hz becomes 1450 * 1.2 = 1740 at 60 Hz, and
    // 1740 / 1.2 = 1450 on the way back. Without the division the factor would build up with every
    // refresh.
    double n = b.w.n;
    if (vorherigeFrequenz != 0) n = n / ((vorherigeFrequenz - 50) * 0.02 + 1);
    if (b.w.hz1 != 50) n = n * ((b.w.hz1 - 50) * 0.02 + 1);
    if (!a.MitMotor) {
        // The notes are decided before the final clamp, which would hide the excess. With nMax
        // 1750 an entry of 1900 becomes 1800, sets the note and ends at 1750; 1750.5 is within the
        // tolerance of 1 and is corrected without a note. std::clamp requires the lower limit not
        // to exceed the upper.
        n = std::clamp(n, a.nMin - 50, a.nMax + 50);
        b.nZuGross = n > a.nMax + 1;
        b.nZuKlein = n < a.nMin - 1;
        n = std::clamp(n, a.nMin, a.nMax);
    }
    // Comes after the limits, so the 1400 holds even where nMax is lower.
    if (a.Bezeichnung.toUpper().startsWith(QLatin1String("WY")) && n < 1400) n = 1400;
    b.w.n = n;
}

} // namespace

TTechnikBegrenzt Begrenzen(const TTechnikEingaben& ein, const TTechnikArtikel& a, double vorherigeFrequenz) {
    // Works on numbers alone and touches neither window nor database. The order matters: the
    // suction gas check uses the limited t0 and superheat, and the speed uses the corrected
    // frequency.
    TTechnikBegrenzt b;
    TTechnikEingaben& w = b.w;
    w = ein;
    // The fields: beyond the dashed envelope's extremes ± 5 K a value is taken to the nearer bound;
    // an axis without extent is left alone (and noted). A condensing unit's tc is not entered.
    const TTechnikHuelle& h = a.Huelle;
    // With a lowest t0 of -40 °C an entry of -60 becomes -45, while -43 stays as entered.
    if (!a.T0Flach() && (w.t0 < h.t0min - 5 || w.t0 > h.t0max + 5)) {
        w.t0 = std::clamp(w.t0, h.t0min - 5, h.t0max + 5);
        b.t0Feld = true;
    }
    if (!a.TcFlach() && !a.LuftGekuehlt && (w.tc < h.tcmin - 5 || w.tc > h.tcmax + 5)) {
        w.tc = std::clamp(w.tc, h.tcmin - 5, h.tcmax + 5);
        b.tcFeld = true;
    }
    // A pole-changing motor and a compressor without motor run at 50 Hz; group 26 offers 50 and
    // 60 Hz only, any other frequency is computed and shown as 50.
    if (a.Polumschaltbar() || !a.MitMotor || (a.Produktgruppe == 26 && w.hz1 != 50 && w.hz1 != 60)) {
        // The flag is set even if the frequency is 50 already, so the field is rewritten as plain
        // "50". AntriebSchreiben later compares that text.
        w.hz1 = 50;
        b.hzFeld = true;
    }
    // This cap comes before the check against t0 plus superheat, which may lift the temperature
    // above 30 again.
    if (w.tsaug > 30) {
        w.tsaug = 30;
        b.tsaugFeld = true;
    }
    // For the calculation t0 and tc lie within the envelope's bounds ± 5 K; the fields keep their text.
    b.t0r = a.T0Flach() ? w.t0 : std::clamp(w.t0, a.Grenzen.T0Min - 5, a.Grenzen.T0Max + 5);
    b.tcr = a.TcFlach() ? w.tc : std::clamp(w.tc, a.Grenzen.TcMin - 5, a.Grenzen.TcMax + 5);
    if (w.tu < -50 || w.tu > 50) {
        b.tu = w.tu < -50 ? TGrenze::Unten : TGrenze::Oben;
        w.tu = std::clamp(w.tu, -50.0, 50.0);
    }
    if (w.tue < 0 || w.tue > 50) {
        b.tue = w.tue < 0 ? TGrenze::Unten : TGrenze::Oben;
        w.tue = std::clamp(w.tue, 0.0, 50.0);
    }
    // The suction gas cannot be colder than the evaporating temperature plus the superheat. With
    // t0 at -10 and 50 K superheat it is raised from 30 to 40 °C.
    if (b.t0r + w.tue > w.tsaug) {
        w.tsaug = b.t0r + w.tue;
        b.tsaugFeld = true;
    }
    // 85 °C is also the upper end of the search in Bilanzieren. No flag is needed, because
    // AusgabenSchreiben writes the air temperature back for these units.
    if (a.LuftGekuehlt) w.tle = std::min(w.tle, 85.0);
    DrehzahlBegrenzen(b, a, vorherigeFrequenz);
    // With an intermediate cooler there is no subcooling.
    if (a.Zwischenkuehler()) w.tu = 0;
    return b;
}

void EingabenSchreiben(TTechnikFenster& f, const TEinheiten& e, const TTechnikArtikel& a,
                       const TTechnikBegrenzt& b) {
    const TTechnikEingaben& w = b.w;
    f.ProduktArt = a.ProduktArt;
    f.MitMotor = a.MitMotor;
    f.LuftGekuehlt = a.LuftGekuehlt;
    // Texts are rewritten where a limit applied, so other entries stay exactly as typed. This runs
    // before the calculation, so the corrections stand even if that fails.
    if (b.t0Feld) f.F("t0").text = Temperatur(e, w.t0);
    if (b.tcFeld) f.F("tc").text = Temperatur(e, w.tc);
    if (b.tsaugFeld) f.F("tsaug").text = Temperatur(e, w.tsaug);
    if (b.tu != TGrenze::Keine) f.F("tu").text = ZahlAllgemein(e.TempDiffFromKelvin(w.tu));
    // Follows the general line for the subcooling, so for these groups the 0 wins over a limited
    // value.
    if (a.Zwischenkuehler()) f.F("tu").text = QStringLiteral("0");
    if (b.tue == TGrenze::Oben) f.F("tue").text = ZahlAllgemein(e.TempDiffFromKelvin(w.tue));
    if (b.tue == TGrenze::Unten) f.F("tue").text = QStringLiteral(" 0");
    f.F("ediN").text = ZahlAllgemein(w.n);
    // Belongs to the speed written just above: the next refresh divides that speed by the factor
    // of this frequency. Changing one without the other would scale the speed wrongly.
    f.VorherigeFrequenz = w.hz1;

    // An article with motors takes its mains frequency, one without its shaft speed.
    const bool hzFest = a.Polumschaltbar() || !a.MitMotor;
    f.F("ediHz").aktiv = f.F("SpinButton2").aktiv = !hzFest;
    if (b.hzFeld) f.F("ediHz").text = QStringLiteral("50");
    Zeigen(f, {"Label11", "ediHz"}, a.MitMotor);
    Zeigen(f, {"ediN"}, !a.MitMotor);
    // The frequency's caption: one compressor's, or compressor 1's in a tandem.
    f.F("Label10").sichtbar = a.MitMotor && !a.Tandem;
    f.F("TntLabel21").sichtbar = a.MitMotor && a.Tandem;
    // Group 26 chooses 50 or 60 Hz from a drop-down in place of the field.
    f.F("cmbHZ").sichtbar = a.Produktgruppe == 26;
    // Must follow the lines that show and correct ediHz: it hides the field again and copies the
    // text that is already corrected.
    if (a.Produktgruppe == 26) {
        Zeigen(f, {"ediHz"}, false);
        f.F("cmbHZ").text = f.F("ediHz").text;
    }
    // A condensing unit swaps the entered tc for the balanced one and takes the air inlet
    // temperature as its input.
    Zeigen(f, {"tc"}, !a.LuftGekuehlt);
    Zeigen(f, {"tcle", "tle"}, a.LuftGekuehlt);
    Zeigen(f, {"tu"}, !a.Zwischenkuehler());
    // Open compressors show their drive power, the others their power input.
    f.F("Label19").sichtbar = a.Offen();
    f.F("Label52").sichtbar = !a.Offen();
}

namespace {

// The air inlet temperature of a condensing unit moves by 1 K, within -50..85 °C, until the
// balanced tc lies in the envelope.
void Bilanzieren(TDataModule1& dm, const TTechnikArtikel& a, const TTechnikBegrenzt& b, TTechnikErgebnis& r) {
    const KondRec& k = KondensatorHolen(dm, a.KondensatorNr);
    // Computes tc and envelope together, so the loops compare the new tc with bounds tested at
    // that same point.
    auto bilanz = [&] {
        r.Tc = CalcBalancePoint(dm, k, b.t0r, r.Tle, b.w.hz1).Tc;
        r.Huelle = EnvelopeTest(dm, b.t0r, r.Tc, b.w.tsaug);
    };
    bilanz();
    // A bound of 0 is taken as no bound. Warmer air raises tc: with a lower bound of 20 °C and a
    // balanced tc of 17.5 °C the air is warmed by 1 K at a time until tc reaches 20. If the next
    // step would pass 85 °C the search ends, and the point is computed outside the envelope.
    for (int i = 0; r.Huelle.TcMin != 0 && r.Tc < r.Huelle.TcMin && i < 1001 && r.Tle + 1 <= 85; ++i) {
        r.Tle += 1;
        bilanz();
    }
    for (int i = 0; r.Huelle.TcMax != 0 && r.Tc > r.Huelle.TcMax && i < 1001 && r.Tle - 1 >= -50; ++i) {
        r.Tle -= 1;
        bilanz();
    }
}

// Each compressor's cycle: the two-stage one for product kind 6, else one or, in a tandem, two
// single-stage points (compressor 2 at its own frequency).
void Kreislauf(TDataModule1& dm, TStoff& stoff, const TTechnikArtikel& a, const TTechnikBegrenzt& b,
               TTechnikErgebnis& r) {
    // The two compressors share the operating point and differ in the frequency. tc is taken from
    // the result and not from the input, since a balance may have replaced it.
    OperatingPoint p;
    p.T0 = b.t0r;
    p.Tc = r.Tc;
    p.SuctionGasTemp = b.w.tsaug;
    p.Subcooling = b.w.tu;
    p.UsefulSuperheat = b.w.tue;
    p.Speed = b.w.n;
    r.P1 = r.P2 = p;
    r.P1.Frequency = b.w.hz1;
    r.P2.Frequency = b.w.hz2;
    if (a.ProduktArt == 6) {
        CalcOperatingPointTwoStage(dm, stoff, r.P1);
        r.Massenstrom = r.P1.MassFlow;
    } else {
        if (a.Tandem) {
            CalcOperatingPoint(dm, stoff, r.P2);
            r.Massenstrom = r.P2.MassFlow;
        }
        CalcOperatingPoint(dm, stoff, r.P1);
        r.Massenstrom += r.P1.MassFlow;
    }
    // Up to here P2 holds a copy of the inputs. LeistungSchreiben adds it to the totals without
    // asking for a tandem, so it is emptied when there is no second compressor.
    if (!a.Tandem) r.P2 = OperatingPoint{};
}

} // namespace

TTechnikErgebnis Rechnen(TDataModule1& dm, TStoff& stoff, const TEinheiten& e, const TTechnikArtikel& a,
                         const TTechnikBegrenzt& b) {
    TTechnikErgebnis r;
    // Start values: for a condensing unit the balance replaces tc and may move the air
    // temperature.
    r.Tc = b.tcr;
    r.Tle = b.w.tle;
    // One message for the whole calculation, however many property calls a refused state fails.
    const TStoffSammlung sammlung(stoff);
    try {
        if (a.LuftGekuehlt) Bilanzieren(dm, a, b, r);
        // Needed for an entered tc, which has not been tested so far.
        r.Huelle = EnvelopeTest(dm, b.t0r, r.Tc, b.w.tsaug);
        Kreislauf(dm, stoff, a, b, r);
        // After a refused state the cycle's values are not usable, so no current is derived from
        // them.
        if (a.MitStrom() && !sammlung.Erster()) {
            r.Strom1 = CalcCurrent(dm, b.t0r, r.Tc, b.w.n, b.w.hz1);
            if (a.Tandem) r.Strom2 = CalcCurrent(dm, b.t0r, r.Tc, b.w.n, b.w.hz2);
        }
    } catch (const SelkonError&) {
        // Stale values of a refused state may end the calculation on their own (a zero divisor):
        // the state is the cause to name.
        if (!sammlung.Erster()) throw;
    }
    // A refused property call need not throw. Without this check the calculation could return as
    // if it had succeeded, with numbers based on a refused state.
    if (const auto& fehler = sammlung.Erster())
        throw SelkonError(PunktFehlerText(
            *fehler, b.t0r, r.Tc, b.w.tu,
            [&](double c) {
                return QLocale().toString(e.TemperatureFromCelsius(c), 'f', 1) + QLatin1Char(' ') +
                       e.LabelText(EinheitTemperatur).value_or(QString());
            },
            [&](double k) {
                return ZahlAllgemein(e.TempDiffFromKelvin(k)) + QLatin1Char(' ') +
                       e.LabelText(EinheitTempDifferenz).value_or(QString());
            }));
    return r;
}

QStringList HinweiseBestimmen(const TTechnikArtikel& a, const TTechnikBegrenzt& b, const TTechnikErgebnis& r,
                              bool zusatzkBisher) {
    // The codes as used below: 0 needs no note, 4 asks for additional cooling, 11 to 99 lie
    // outside the envelope, above 100 asks for cooler suction gas or additional cooling. For R717
    // a code of 4 does not switch the cooling note on by itself; it keeps its former state.
    const EnvelopeResult& g = r.Huelle;
    // R717 keeps the additional-cooling note of the last point unless this one needs no note at all.
    const bool zusatzk = !a.R717() || g.Code == 0 ? g.Code == 4 : zusatzkBisher;
    const QString dg = a.Bezeichnung.toUpper();
    const bool serieWN = dg.startsWith(QLatin1Char('W')) && !dg.startsWith(QLatin1String("WY")) &&
                         dg.endsWith(QLatin1Char('N'));
    // A maximum of 0 means none is given. In a tandem each compressor is compared with it
    // separately, not their sum.
    const double maxP = a.MaxLeistung;
    const std::pair<const char*, bool> hinweise[] = {
        {"zusatzk", zusatzk},
        {"anwendn1", b.nZuGross},
        {"anwendn2", b.nZuKlein},
        // The envelope with t0 and tc as computed.
        {"anwendt01", !a.T0Flach() && b.t0r > g.T0Max},
        {"anwendt02", !a.T0Flach() && b.t0r < g.T0Min},
        {"anwendtc1", !a.TcFlach() && r.Tc > g.TcMax},
        {"anwendtc2", !a.TcFlach() && r.Tc < g.TcMin},
        {"Label25", (g.Code >= 11 && g.Code <= 99) || a.T0Flach() || a.TcFlach()},
        {"Label26", g.Code > 100},
        // Speed peaks of series W.
        {"Label27", serieWN && b.w.n > 3000},
        {"Label28", serieWN && b.w.n > 3000},
        {"Label15", a.R717() && b.w.tsaug > b.t0r + 10},
        {"LeistAufn", maxP > 0 && (r.P1.PowerInput > maxP || (a.Tandem && r.P2.PowerInput > maxP))},
        {"Button1", zusatzk && a.R717()},
    };
    QStringList l;
    // The outer loop goes over the fixed order of names, so the order of the rules above has no
    // influence on the result.
    for (const QString& name : HinweisNamen())
        for (const auto& [n, sichtbar] : hinweise)
            if (sichtbar && name == QLatin1String(n)) l << name;
    return l;
}

QString MotorSpannung(TDataModule1& dm, double hz) {
    QString motor, motorBeiHz;
    TTable& ma = dm.TBMotorArtikel;
    // TBMotoren shows the motor of the current TBMotorArtikel record. With "400V (50 Hz)" followed
    // by "460V (60 Hz)", 50 finds the first text and 60 the second; 55 matches neither and gets
    // the last text, the 460V one.
    for (ma.First(); !ma.Eof(); ma.Next()) {
        if (dm.TBMotoren.IsEmpty()) continue;
        const QString spannung = dm.TBMotoren.AsString(QStringLiteral("Spannung"));
        if (spannung.isEmpty()) continue;
        // The voltage column is one for every language: the repair of the Russian texts' lost
        // superscripts has nothing to mend there.
        motor = MarkupUmwandeln(spannung, QString());
        if (MotorFrequenz(spannung) == hz) motorBeiHz = motor;
    }
    ma.First();
    return motorBeiHz.isEmpty() ? motor : motorBeiHz;
}

namespace {

// Capacities, power input, mass flow, condenser capacity and COP. The slow winding of a
// pole-changing motor runs at half the speed: capacity, power input and mass flow, and with them
// the condenser capacity, fall alike; the COP stays.
void LeistungSchreiben(TTechnikFenster& f, const TEinheiten& e, const TTechnikArtikel& a,
                       const TTechnikErgebnis& r) {
    // The divisor gives 0.51, so the slow winding counts as slightly more than half.
    const double faktor = f.VierPolig ? 1.0 : 1 / 1.960784314;
    // Heat to the condenser is the capacity plus the power input, of which product kind 3 counts
    // 85 %: 10 kW and 4 kW give 13.4, otherwise 14. The winding factor is already inside, so the
    // sum is not multiplied again when it is written.
    auto qc = [&](const OperatingPoint& p) {
        return Fuenfhundertstel((p.Q0 + (a.ProduktArt == 3 ? 0.85 : 1.0) * p.PowerInput) * faktor);
    };
    const double qc1 = qc(r.P1), qc2 = a.Tandem ? qc(r.P2) : 0.0;
    // Copies are rounded, so the result stays exact for the condenser capacity and the torque. The
    // totals are formed from the rounded values and match the columns: twice 10.004 shows 10.00,
    // 10.00 and 20.00, where the exact sum would show 20.01.
    OperatingPoint p1 = r.P1, p2 = r.P2;
    for (OperatingPoint* p : {&p1, &p2}) {
        p->PowerInput = Hundertstel(p->PowerInput);
        p->Q0 = Hundertstel(p->Q0);
        p->Q0Useful = Fuenfhundertstel(p->Q0Useful);
    }
    const double summeP = p1.PowerInput + p2.PowerInput;
    f.F("Q2").text = ZahlMitTausendern(e.CapacityFromKW(p1.Q0 + p2.Q0) * faktor, 2);
    f.F("Q3").text = ZahlMitTausendern(e.CapacityFromKW(p1.Q0Useful + p2.Q0Useful) * faktor, 2);
    f.F("pan").text = ZahlMitTausendern(e.PowerFromKW(summeP) * faktor, 2);
    f.F("Edit5").text = ZahlMitTausendern(r.Massenstrom * faktor, 3);
    f.F("Edit7").text = ZahlMitTausendern(e.CapacityFromKW(qc1 + qc2), 2);
    // Neither side carries the winding factor, which would cancel out. Without power input a dash
    // avoids the division by zero.
    f.F("Edit4").text = summeP > 0 ? ZahlMitNachKomma((p1.Q0 + p2.Q0) / summeP, 2) : kDash;
    f.F("Q2V1").text = ZahlMitNachKomma(e.CapacityFromKW(p1.Q0), 2);
    f.F("Q3V1").text = ZahlMitNachKomma(e.CapacityFromKW(p1.Q0Useful), 2);
    f.F("panV1").text = ZahlMitNachKomma(e.PowerFromKW(p1.PowerInput), 2);
    f.F("Q2V2").text = a.Tandem ? ZahlMitNachKomma(e.CapacityFromKW(p2.Q0), 2) : QString();
    f.F("Q3V2").text = a.Tandem ? ZahlMitNachKomma(e.CapacityFromKW(p2.Q0Useful), 2) : QString();
    f.F("panV2").text = a.Tandem ? ZahlMitNachKomma(e.PowerFromKW(p2.PowerInput), 2) : QString();
}

// Torque of open compressors; current of compressors with their own motor, shown for 50 and 60 Hz
// only. A current of 0.1 A or less is a dash and counts as 0 in the total; the slow winding draws
// half the current.
void AntriebSchreiben(TTechnikFenster& f, const TTechnikArtikel& a, const TTechnikBegrenzt& b,
                      const TTechnikErgebnis& r) {
    Zeigen(f, {"spannung", "drehmomenttext", "DrehmomentText2"}, a.Offen());
    // Torque is the power divided by the angular speed, with kW turned into W and 1/min into 1/s:
    // 10 kW at 1450 1/min is 10000 * 60 / 1450 / 2 / pi = 65.86, rounded to 65.85 Nm. The power is
    // the unrounded one.
    if (a.Offen())
        f.F("spannung").text =
            b.w.n > 0 ? ZahlMitNachKomma(Fuenfhundertstel(r.P1.PowerInput * 1000 * 60 / b.w.n / 2 / M_PI), 2)
                      : kDash;
    if (a.MitStrom()) {
        auto text = [](double strom) { return strom <= 0.1 ? kDash : ZahlMitNachKomma(strom, 2); };
        // Zeroed apart from the text, so a current shown as a dash does not slip into the total:
        // 0.05 and 12.30 A give 12.30.
        const double strom1 = r.Strom1 <= 0.1 ? 0 : r.Strom1;
        const double strom2 = a.Tandem && r.Strom2 > 0.1 ? r.Strom2 : 0;
        f.F("strom").text = f.F("StromV1").text = text(r.Strom1);
        if (a.Tandem) {
            f.F("StromV2").text = text(r.Strom2);
            f.F("strom").text = ZahlMitNachKomma(strom1 + strom2, 2);
        }
        // Halves the total of what was just written. If both currents count as 0 the text stays as
        // it is.
        if (!f.VierPolig && strom1 + strom2 > 0)
            f.F("strom").text = ZahlMitNachKomma((strom1 + strom2) / 2, 2);
    }
    const QString hz = f.F("ediHz").text.trimmed();
    // Compares the text of the field, which EingabenSchreiben has corrected before. At other
    // frequencies the texts are still written, but current, caption, unit and both columns are
    // hidden.
    const bool hzMitStrom = (hz == QLatin1String("50") || hz == QLatin1String("60")) &&
                            (!a.Tandem || b.w.hz2 == 50 || b.w.hz2 == 60);
    Zeigen(f, {"strom", "stromtext", "StromText2", "Panel15"}, a.MitStrom() && hzMitStrom);
}

} // namespace

void AusgabenSchreiben(TTechnikFenster& f, const TEinheiten& e, const TTechnikArtikel& a,
                       const TTechnikBegrenzt& b, const TTechnikErgebnis& r, const QString& motor) {
    LeistungSchreiben(f, e, a, r);
    AntriebSchreiben(f, a, b, r);
    // The air temperature is an input, and it is overwritten with the value the balance arrived
    // at. The next refresh starts from there.
    if (a.LuftGekuehlt) {
        f.F("tcle").text = Temperatur(e, r.Tc);
        f.F("tle").text = Temperatur(e, r.Tle);
    }
    Zeigen(f, {"Panel13", "Panel16"}, a.Zwischenkuehler());
    // A formula linear in t0 and tc with a small product term, in °C. At -30 and 40 it gives
    // -20.64 + 15.86 + 11.92 - 0.08 = 7.06 °C, which is then converted for display.
    if (a.Zwischenkuehler())
        f.F("tFUA").text =
            ZahlMitNachKomma(e.TemperatureFromCelsius(0.68800003 * b.t0r + 15.8600022 + 0.29799997 * r.Tc +
                                                      0.000066666 * b.t0r * r.Tc),
                             2);
    f.F("MotorCombo").text = motor;
    f.F("MotorComboText").sichtbar = !motor.isEmpty();
    // In °F the subcooling, the superheat and the suction gas temperature are written back as
    // whole numbers.
    if (Fahrenheit(e)) {
        // These are input fields, so the next refresh reads the whole numbers and computes with
        // them. The values of this refresh come from the limited inputs, before that rounding.
        f.F("tu").text = ZahlFormatieren(0, 0, KelvinToRankine(b.w.tu));
        f.F("tue").text = ZahlFormatieren(0, 0, KelvinToRankine(b.w.tue));
        f.F("tsaug").text = ZahlFormatieren(0, 0, CelsiusToFahrenheit(b.w.tsaug));
    }
}

namespace {

// A refresh that cannot compute blanks the results and says why; the inputs it could not use and
// the notes of the last point stay.
void Scheitern(TTechnikFenster& f, const QString& meldung) {
    // Corrections already written back and the current visibilities remain; the message tells the
    // caller why the results are blank.
    AusgabenLeeren(f);
    f.Gueltig = false;
    f.Meldung = meldung;
}

void HinweiseSetzen(TTechnikFenster& f, const QStringList& sichtbar) {
    // Sets the full list both ways, so notes of the previous point disappear as well.
    for (const QString& name : HinweisNamen())
        f.F(name).sichtbar = sichtbar.contains(name);
}

// The refresh: read the inputs, limit them, compute, set the notes, write the outputs.
void Neuberechnen(TDataModule1& dm, TStoff& stoff, const TEinheiten& e, TTechnikFenster& f) {
    // Without an article nothing changes, not even the validity flag or an earlier message.
    if (f.AktArtikelID == 0) return;
    QString fehler;
    const std::optional<TTechnikEingaben> eingaben = EingabenLesen(f, e, &fehler);
    // Stops before the database or a field is touched, so the wrong entry is still there for the
    // user to mend.
    if (!eingaben) return Scheitern(f, fehler);
    try {
        const TTechnikArtikel a = ArtikelLesen(dm, f);
        const TTechnikBegrenzt b = Begrenzen(*eingaben, a, f.VorherigeFrequenz);
        EingabenSchreiben(f, e, a, b);
        const TTechnikErgebnis r = Rechnen(dm, stoff, e, a, b);
        // The former state of the cooling note is read for the argument before HinweiseSetzen
        // overwrites it. The notes are set after the calculation has succeeded, so a failed one
        // keeps those of the last point.
        HinweiseSetzen(f, HinweiseBestimmen(a, b, r, f.F("zusatzk").sichtbar));
        AusgabenSchreiben(f, e, a, b, r, MotorSpannung(dm, b.w.hz1));
    } catch (const SelkonError& x) {
        // SelkonError is the one kind of exception turned into a message here; others reach the
        // caller.
        return Scheitern(f, x.message());
    }
    f.Gueltig = true;
    f.Meldung.clear();
}

} // namespace

void NeuesBild(TDataModule1& dm, TStoff& stoff, const TEinheiten& e, TTechnikFenster& f) {
    Neuberechnen(dm, stoff, e, f);
    // Runs after a failure too: by then EingabenSchreiben may have switched fields on or off, and
    // their captions, units and spin buttons have to follow.
    SichtbarkeitAbleiten(f);
}
