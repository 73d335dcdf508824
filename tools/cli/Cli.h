// Command-line front end of the engines: shared parts of the verbs.
#pragma once

#include <QString>
#include <QStringList>
#include <cmath>
#include <optional>

// The arguments of one verb: options with values and flags, then positional words.
class CliArgs {
public:
    CliArgs(const QStringList& args, const QStringList& flags);
    std::optional<QString> option(const QString& name) const; // "--name value"
    bool flag(const QString& name) const;                     // "--name"
    const QStringList& positional() const { return positional_; }
    // Value of a numeric option: a finite number ("nan" and "inf" are none) within [min, max], as
    // the windows' fields accept it; throws SelkonError naming the option otherwise.
    std::optional<double> number(const QString& name, double min = -HUGE_VAL, double max = HUGE_VAL) const;

private:
    QStringList optNames_, optValues_, flags_, positional_;
};

// A number given on the command line: finite, within [min, max]; `was` names it in the error.
double CliZahl(const QString& text, const QString& was, double min = -HUGE_VAL, double max = HUGE_VAL);

// Program folder of the run: --prog DIR or the current folder; sets ProgVerz.
QString ProgrammOrdner(const std::optional<QString>& prog);
// The program's settings folder: sets DokVerz and IniVerz (nothing is created).
void EinstellungsOrdnerSetzen();

void Ausgabe(const QString& text);       // a line on standard output
void Fehlerausgabe(const QString& text); // a line on standard error

int VerbRebuild(const CliArgs& a);
int VerbDump(const CliArgs& a);
int VerbProps(const CliArgs& a);
int VerbPoint(const CliArgs& a);
int VerbSelect(const CliArgs& a);
int VerbTechnik(const CliArgs& a);
int VerbTable(const CliArgs& a);
int VerbCoefficients(const CliArgs& a);
// The options of `table` without a value.
QStringList TableSchalter();
int VerbDatasheet(const CliArgs& a);
// The options of `datasheet` without a value.
QStringList DatasheetSchalter();
