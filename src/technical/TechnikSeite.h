// The rules of the technical-data window's upper part, without a window: the fields and notes by
// the names of their controls, the article and refrigerant change, the limits of the operating
// point, the recalculation and the output texts. The window shows what these functions leave in
// the record; `selkon-cli technik` prints the same record.
//
// Temperatures in the fields are in the display unit (°C or °F, differences K or R); the state keeps
// °C and K. A refresh reads every input before it writes anything: a field that is not a number
// leaves all fields as they were and marks the record as not valid (a printout must not mix the
// inputs of one point with the results of another).
#pragma once

#include "ArtikelTyp.h"
#include "Einheiten.h"

#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

class TDataModule1;
class TStoff;
struct TTechnikAufruf;

// One control as shown: its text and whether it is visible.
struct TFeld {
    QString text;
    bool sichtbar = true;
    bool aktiv = true; // enabled
};

// What kind of control a name stands for: how the window shows its text.
enum class TSteuerArt {
    Eingabe,      // numeric input field
    Ausgabe,      // read-only numeric output field
    Auswahl,      // drop-down list
    Knopf,        // push button or spin button
    Beschriftung, // caption of a row or column
    Einheit,      // unit label beside a field
    Text,         // static text
    Symbol,       // information icon
    Seite,        // page of PageControl1 (shown as its tab)
    Hinweis,      // label of the warnings window
};

// One control of the window's upper part, its pages or its warnings window. A control with
// `folgt` is shown exactly when that field is (a row's caption, spin button and unit); a control
// inside a panel is shown exactly when the panel and every panel around it are (and, with
// `folgt`, its field). Every other control has its own rule in the refresh.
struct TSteuerelement {
    const char* name;
    TSteuerArt art;
    const char* folgt; // nullptr: its own rule
    const char* zeigt; // what it shows, for the reader of the table
};

// The declared controls, the only names a record knows.
const std::vector<TSteuerelement>& Steuerelemente();
const TSteuerelement* Steuerelement(const QString& name);

// The pages of PageControl1, once for the window, the record, the command line, the data sheet and
// the tender text: the page's name, its German caption (translated in the context "TFrmTechnik"),
// in the order of the tabs, and when its tab shows. The rules that need data are applied where the
// data are read (the article change, the picture pages); the table says which page has which.
enum class TSeitenSichtbarkeit {
    Immer,            // every article
    MitZeichnung,     // only when the article has a dimension drawing
    MitFoto,          // only when it has a product photo
    MitAusschreibung, // not for series W, which has no tender text
    Nie,              // carries the texts the data sheet takes in the window's language; no tab
};
struct TSeitenName {
    const char* name;
    const char* titel;
    TSeitenSichtbarkeit sichtbar = TSeitenSichtbarkeit::Immer;
};
const std::vector<TSeitenName>& TechnikSeitenNamen();
// A page's German caption, "" for a name that is no page.
const char* TechnikSeitenTitel(const char* name);

// The panels of the window's layout by the names the rules use, with the controls they hold; a
// panel inside another is shown only when that one is too. The window has no panel controls:
// a panel's state reaches the window as the visibility of the controls it holds.
struct TFensterPanel {
    const char* name;
    const char* in; // enclosing panel, nullptr: none
    std::vector<const char*> inhalt;
};
const std::vector<TFensterPanel>& Panels();

struct TTechnikFenster {
    // The article list of ComboBox1 (designations and their IDs, as handed over).
    QStringList Items;
    std::vector<int> Items2;
    // The refrigerants of the article (KMListbox), alphabetical; "R404A" is listed as "R404A, R507".
    QStringList Kaeltemittelliste;

    int AktArtikelID = 0;
    int DatenArtikelID = 0;   // the article whose capacity records are used (0: the article's own)
    int KondensatorNr = 0;    // entry of the condenser table of a condensing unit, 0: none
    int KMListeArtikelID = 0; // the article the refrigerant list was filled for
    int Produktgruppe = 0;
    int ProduktArt = 0;
    bool VierPolig = true;         // normal winding of a pole-changing motor
    bool LuftGekuehlt = false;     // condensing unit: tc comes from the air inlet temperature
    bool AusLukoSuche = false;     // opened for condensing units (search or groups 55/57)
    bool Tandem = false;           // two compressors (UQN, UQM)
    double VorherigeFrequenz = 0;  // Hz of compressor 1 at the last refresh, 0: none
    QString GemerktesKaeltemittel; // remembered across article changes
    QString GemerkteBezeichnung;   // the designation last chosen
    bool ArtikelGewaehlt = false;  // an article change has run
    bool AusBrowser = false;       // opened from the product browser: "back" returns there

    // The pages of PageControl1 that are filled for the shown article (by page name). An article
    // change and a language switch clear them; a page fills itself once per article.
    std::set<QString> Seitenmarken;

    // Set by the last refresh: false when it could not compute (then `Meldung` says why and the
    // output fields are blank).
    bool Gueltig = false;
    QString Meldung;

    // The article has motors: the frequency (not the speed) is its input, and its current is shown.
    bool MitMotor = false;

    // Every declared control (Steuerelemente), by name. A name that is not declared is a fault of
    // the program: F throws SelkonError for it instead of inventing a control no window has.
    std::map<QString, TFeld> Felder;
    TFeld& F(const QString& name);
    const TFeld& F(const QString& name) const;
    // The panels' states (Panels), by name; an unknown panel throws as F does.
    std::map<QString, bool> PanelZustand;
    bool& Panel(const QString& name);
    bool Panel(const QString& name) const;
    // The labels of the warnings window that are visible.
    QStringList Hinweise() const;
};

// The visibility of every control that follows a field or lies in a panel, from those: run at the
// end of every operation that changes visibility (the operations below do it themselves).
void SichtbarkeitAbleiten(TTechnikFenster& f);

// The rows that say how the compressor runs, by the names of their caption, value and unit
// controls: a tandem's two mains frequencies, else the frequency of a compressor with a motor, else
// the shaft speed of an open one. The flags decide, not the captions the window's layout shows.
// The data sheet and the performance table's conditions print them.
struct TFrequenzZeile {
    const char* beschriftung;
    const char* wert;
    const char* einheit;
};
std::vector<TFrequenzZeile> FrequenzZeilen(const TTechnikFenster& f);
// The one row of a single compressor (the data sheet's table conditions name only this): its mains
// frequency when it has a motor, else its shaft speed.
TFrequenzZeile FrequenzZeile(bool mitMotor);

// The names of the notes of the warnings window, in their order there.
const QStringList& HinweisNamen();
// A note's German text (translated by the window or the command line).
const char* HinweisText(const QString& name);

// A new window: every control with its default text and visibility.
void FensterAnlegen(TTechnikFenster& f, const TEinheiten& einheiten);

// Opening from the result list: the article list, refrigerant and operating values of the
// hand-over, then the article change and a refresh.
void AusErgebnislisteOeffnen(TDataModule1& dm, TStoff& stoff, const TEinheiten& einheiten, TTechnikFenster& f,
                             const TTechnikAufruf& aufruf);

// The hand-over of the product browser: the articles behind the clicked cell (the first is shown),
// the shared refrigerant ("R134a" when there is none) and operating values in the display units;
// groups 55 and 57 open in condensing-unit mode. AusErgebnislisteOeffnen then opens it as the
// browser does (with the frequency check after the article change).
TTechnikAufruf BrowserAufruf(const std::vector<TArtikelTyp>& artikel, int gruppe,
                             const struct TVorgaben& vorgaben, const TEinheiten& einheiten);

// The two forms of a designation at its first digit 1..9: with an "X" before it, and without.
QString XForm(const QString& bezeichnung);
QString SchlichtForm(const QString& bezeichnung);

// The article change: ComboBox1's text is the designation, KMListbox's the refrigerant.
// `vonBenutzer`: the user picked the designation (the refrigerant is then reset by the R22 rule).
void ArtikelWechsel(TDataModule1& dm, TStoff& stoff, const TEinheiten& einheiten, TTechnikFenster& f,
                    bool vonBenutzer);

// The pole switch's caption in the current language: " 8" on the normal winding, " 4" on the slow.
QString PolText(bool vierPolig);

// The pole switch between the normal and the slow winding of a pole-changing motor: caption,
// designation ("8/4" reads "4/8" on the slow winding) and, for R22 and R404A, t0 not below -25 °C
// on the slow winding. The caller refreshes.
void PolUmschalten(TDataModule1& dm, const TEinheiten& einheiten, TTechnikFenster& f);

// Frequency limits of the compressor series (a value ≤ 0 becomes 1): the checked value as text.
QString HertzPruefen(const QString& bezeichnung, const QString& text);

// The refresh: the steps of TechnikSchritte.h in their order (read the inputs, limit them,
// compute, set the notes, write the outputs), then the visibility that follows from them.
void NeuesBild(TDataModule1& dm, TStoff& stoff, const TEinheiten& einheiten, TTechnikFenster& f);

// The display units changed from `alteTemperatur` (committed index before): the temperature
// fields are converted to the new unit, so the operating point stays, then refreshed.
void EinheitenGeaendert(TDataModule1& dm, TStoff& stoff, const TEinheiten& einheiten, TTechnikFenster& f,
                        int alteTemperatur);
