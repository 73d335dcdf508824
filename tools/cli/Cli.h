// Command-line front end of the engines: shared parts of the verbs.
#pragma once

#include "CliOptionen.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <map>
#include <optional>

// The arguments of one verb, read by the verb's declaration: options with values, options without
// one, and positional words. An option the verb does not declare, an option given twice, a value
// missing or empty, or options that exclude each other throw SelkonError naming them. --prog is
// taken here too, so that it may follow the verb.
class CliArgs {
public:
    CliArgs(const QStringList& args, const CliVerbDef& verb);
    const CliVerbDef& verb() const { return *verb_; }
    bool hilfe() const { return hilfe_; }                     // --help was given
    std::optional<QString> prog() const { return prog_; }     // --prog DIR
    std::optional<QString> option(const QString& name) const; // "--name value"
    bool flag(const QString& name) const;                     // "--name"
    const QStringList& positional() const { return positional_; }
    // Value of a numeric option: a finite number ("nan" and "inf" are none) within [min, max], as
    // the windows' fields accept it; throws SelkonError naming the option otherwise.
    std::optional<double> number(const QString& name, double min = -HUGE_VAL, double max = HUGE_VAL) const;

private:
    const CliOption& deklariert(const QString& name) const;

    const CliVerbDef* verb_;
    std::map<QString, QString> werte_; // by option name; an option without a value has an empty one
    QStringList positional_;
    bool hilfe_ = false;
    std::optional<QString> prog_;
};

// A number given on the command line: finite, within [min, max]; `was` names it in the error.
double CliZahl(const QString& text, const QString& was, double min = -HUGE_VAL, double max = HUGE_VAL);

// Program folder of the run: --prog DIR or the folder the program lies in (its links resolved);
// sets ProgVerz.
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
int VerbDatasheet(const CliArgs& a);
