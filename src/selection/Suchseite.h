// The rules of the search page that need no window: which refrigerants and panels the chosen
// families offer, the exclusive family groups, the speed range, the field limits, the spin buttons,
// and the conversion of the field texts to and from what "search.ini" keeps (°C, K, kW).
#pragma once

#include "SuchKaeltemittel.h"
#include "SucheKern.h"
#include "Suchwerte.h"

#include <QString>
#include <QStringList>
#include <optional>

class TEinheiten;

// Mode and family boxes: what every rule of the page looks at.
struct TSeitenAuswahl {
    bool Aggregate = false; // units mode ("Aggregate"), else compressors
    TFamilien Familien;
};

// The families of each mode in the order they stand on the page.
extern const std::array<bool TFamilien::*, 9> kVerdichterKaestchen;
extern const std::array<bool TFamilien::*, 5> kAggregatKaestchen;

// The boxes a first start checks: every family of both modes but RBCW and verbundtoo; RB84 as given.
TFamilien StartFamilien(bool rb84);

// A box of the compressor families became checked: every box outside its group
// ({QN, QM, 8/4}, {UQN, UQM}, {QNW}, {J}, {WY}, {W}) is unchecked.
void VerdichterFamilieGeklickt(TFamilien& f, bool TFamilien::*kaestchen);
// The same for the units families: {VQN R, VQM R}, {VQN L, VQM L}, {JRX}.
void AggregatFamilieGeklickt(TFamilien& f, bool TFamilien::*kaestchen);
// Which caption the second temperature gets after the units families changed: true for the air
// inlet temperature, false for the condensing temperature, nothing when it stays.
std::optional<bool> LufteintrittNachAggregatFamilien(const TFamilien& f);

// The item of a refrigerant of the search table.
QString KaeltemittelEintrag(SuchKaeltemittel k);
// Every item in table order.
QStringList KaeltemittelEintraege();
// The item a user's text names: the item itself or the refrigerant it searches ("r404a" gives
// "R404A, R507"), compared as designations are (case and spaces ignored); "" when none.
QString KaeltemittelEintragFinden(const QString& text);

// The list the mode switch starts from, and the item it selects in a list: the remembered one when
// the list has it, else "R404A, R507".
QStringList KaeltemittelGrundliste(bool aggregate);
QString KaeltemittelNachModuswechsel(const QStringList& liste, const QString& gemerkt);
// The refrigerants the chosen families can run with, in list order.
QStringList KaeltemittelListe(const TSeitenAuswahl& a);
// The item to select in `liste`: the remembered one when present, else the first; "" for an empty list.
QString KaeltemittelWahl(const QStringList& liste, const QString& gemerkt);

bool FrequenzPanelSichtbar(const TSeitenAuswahl& a);
bool DrehzahlPanelSichtbar(const TSeitenAuswahl& a);
// The speed the page keeps while the speed panel is hidden.
constexpr int kNormDrehzahl = 1450;
struct TDrehzahlBereich {
    int min = 0;
    int max = 1800;
};
TDrehzahlBereich DrehzahlGrenzen(const TSeitenAuswahl& a);

// The note about condensing temperatures below 20 °C: shown while the condensing temperature is
// asked for (not the air inlet temperature) and tc, in °C, is below 20; not for J with R717 and QN
// with R744. A tc that is no number hides it.
bool Panel10Sichtbar(bool verflussigungstemperatur, const QString& tcText, bool fahrenheit,
                     const TFamilien& f, const QString& kaeltemittel);

// The numeric fields of the page.
enum class SuchFeld { Q0, T0, Tc, Ts, Dtu };

// The text of a field after the user left it: a value beyond a limit becomes the limit. Limits are
// compared in the display unit (°F and R, and the capacity unit); see the table in Suchseite.cpp.
QString FeldPruefen(SuchFeld feld, const QString& text, const TEinheiten& einheiten);
// A click on a field's spin button (+1 or -1), then the field check. A text that is no number counts
// as 10; the capacity never goes below 0.
QString FeldSpin(SuchFeld feld, const QString& text, int schritt, const TEinheiten& einheiten);

// The five numeric fields as texts.
struct TFeldTexte {
    QString Q0, T0, Tc, Ts, Dtu;
};
// What the fields show for stored texts: in °F mode the temperatures and the subcooling converted,
// in another capacity unit the capacity converted, both as whole numbers.
TFeldTexte FeldTexteAusSuchwerten(const TSuchwerte& w, const TEinheiten& einheiten);
// The fields' texts shown in the units `alt` written in the units `neu` (after a change in the units
// dialog), with up to two decimals; a text that is no number stays as it is.
TFeldTexte FeldTexteUmrechnen(const TFeldTexte& felder, const TEinheiten& alt, const TEinheiten& neu);
// And what is stored for the fields: in °C, K and kW. Throws SelkonError when a text that needs
// converting is no number.
TFeldTexte SpeicherTexte(const TFeldTexte& felder, const TEinheiten& einheiten);
// The number of a stored text; SelkonError when it is none.
double SuchZahl(const QString& text);
// The request of what the page stores (°C, K, kW), the selected item of the refrigerant list and
// the speed field; result lines in the units `anzeige`. SelkonError when a stored text is no number.
TSuchAnfrage SuchAnfrageAusSuchwerten(const TSuchwerte& w, const QString& kaeltemittelEintrag, int drehzahl,
                                      const TEinheiten& anzeige);
