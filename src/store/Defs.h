// Shared state of the program: folders, current language, the number locale, the shared operating
// values, the unit choice, the result list of the last search, and the program's own error type.
// Every global of the
// program is declared here, in one obvious place; ResetGlobals() puts all of them back to their
// start values (every test calls it). Core functions take what they need as parameters (the units
// state, the data module, the result list); only the windows read these globals.
#pragma once

#include <QLocale>
#include <QString>
#include <stdexcept>
#include <string>

// The program's error: a table that cannot be opened, a zero divisor, a text that is not a number.
// It ends the current user action; the window layer shows it in the general error box.
class SelkonError : public std::runtime_error {
public:
    explicit SelkonError(const QString& message) : std::runtime_error(message.toStdString()) {}
    explicit SelkonError(const std::string& message) : std::runtime_error(message) {}
    explicit SelkonError(const char* message) : std::runtime_error(message) {}
    QString message() const { return QString::fromStdString(what()); }
};

// Shared operating values carried between search page, technical-data windows and browser.
// Stored in the units of the data: °C, K, 1/min, Hz.
struct TVorgaben {
    double t0 = -10.0;      // evaporating temperature, °C
    double tc = 45.0;       // condensing temperature, °C
    double tsaug = 20.0;    // suction gas temperature, °C
    double tu = 0.0;        // liquid subcooling, K
    double tle = 45.0;      // air inlet temperature of condensing units, °C
    double tue = 5.0;       // superheat in the evaporator, K
    double Drehzahl = 1450; // shaft speed, 1/min
    double Frequenz = 50;   // mains frequency, Hz
    QString Kaeltemittel = QStringLiteral("R404A, R507");
};

extern QString ProgVerz;   // installation folder; product data in ProgVerz/Daten
extern QString DokVerz;    // the user's documents folder
extern QString IniVerz;    // per-user settings folder, DokVerz/OstrelSelkon
extern QString DllVerz;    // folder of the property library and its fluid files (= IniVerz)
extern QString SprachCode; // "De", "En", "Fr", "It", "Pt", "Es", "Ru", "Pl", "Cn", "Ko"
extern int Sprachnummer;   // 1..10 in the order of the codes above
extern TVorgaben Vorgaben;

class TEinheiten;
struct TErgebnisse;
extern TEinheiten Einheiten;   // the unit choice of the windows (units/Einheiten.h)
extern TErgebnisse Ergebnisse; // the result list of the last search (selection/SucheKern.h)

// The ten interface languages: code and number belong together.
QString SprachCodeFuerNummer(int nummer); // "" outside 1..10

// The number format of an interface language (1..10; German otherwise).
QLocale SprachLocale(int nummer);

// The program's number locale is Qt's default locale (QLocale()): the core reads and writes numbers
// in it. It is process state that Qt reads without a lock, so it is set only while no other thread
// of the program runs: at start-up before the table reader's thread starts, and from the menu when
// the user switches the language. A locale equal to the current one is not set again, so a second
// setting at start-up does not touch the state the reader's thread reads.
void ZahlenLocaleSetzen(const QLocale& locale);

// Start values of every global above (folders empty, German, the C number locale, which no
// machine setting changes, Vorgaben at start values, no unit selected and kW / °C committed, an
// empty result list).
void ResetGlobals();

// Folder helpers. The installation spells some names in several cases ("Reflibs", "REFLIBS"); on a
// case-sensitive file system we look such names up without regard to case.
QString DateiSuchen(const QString& folder, const QString& name); // existing entry, or folder/name
QString PfadVerbinden(const QString& folder, const QString& name);

// Pictures of the installation (ProgVerz/Pics). A name, usually from the tables, is looked up only
// inside that folder and without regard to case; a name with a path separator or "..", which could
// leave the folder, counts as missing. The path of the existing file, or "" when there is none.
QString BildDatei(const QString& name);
// The first of several names that BildDatei finds; "" when none exists.
QString ErstesBild(const QStringList& namen);

// Text helpers for texts that come from the database (implemented in DefsText.cpp).

// value rounded to `decimals` places (half away from zero), the locale's decimal separator, no
// thousands separators, padded with leading blanks to `width`; never cut.
QString ZahlFormatieren(int width, int decimals, double value);
// upper case (Unicode) without any blank: the form in which refrigerant and type names are compared.
QString NameNormieren(const QString& text);
// The text without any of the locale's thousands separators.
QString TausenderEntfernen(const QString& text);
// A finite number in the locale's notation (blanks around it and an exponent allowed).
bool ZahlLesen(const QString& text, double* wert);
// every blank (U+0020) removed.
QString LeerzeichenEntfernen(const QString& text);
// the lines of a text, whatever its line ends (CR LF, CR or LF).
QStringList ZeilenTeilen(QString text);
// the HTML-like markup of long database texts turned into plain text with CR LF line breaks; in
// the language `sprachCode` "Ru" (any letter case) also the superscripts the export lost.
QString MarkupUmwandeln(const QString& text, const QString& sprachCode);
// in the language `sprachCode` "Ru" (any letter case), the first "?" (a lost superscript) becomes
// "3"; other languages keep the text.
QString HochzahlKorrigieren(const QString& text, const QString& sprachCode);
