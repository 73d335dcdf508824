// The verbs of selkon-cli and their options, declared once: the parser, each verb's --help, the
// manual page and the shell completion are all made from this table.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct CliOption {
    QString name;         // without "--"
    QString wert;         // what its value is ("X", "FILE", "DIR"); empty: the option takes no value
    QString hilfe;        // one line for the verb's help and the manual page
    bool pflicht = false; // the verb needs it (shown without brackets in the usage line)
    QChar liste;          // the value is a list separated by this character; an empty one is refused
    QStringList auswahl;  // the values the shell completion offers
};

struct CliVerbDef {
    QString name;
    QString woerter; // the words after the verb, e.g. "TABLE"
    QString zweck;   // what the verb does, one sentence
    std::vector<CliOption> optionen;
    // Options that exclude each other; a group marked `pflicht` needs one of them.
    struct Gruppe {
        QStringList namen;
        bool pflicht = false;
    };
    std::vector<Gruppe> exklusiv;

    const CliOption* option(const QString& name) const;
};

// The options every verb accepts besides its own: --prog DIR and --help.
const std::vector<CliOption>& CliGlobaleOptionen();
// Every verb in the order the usage lists them.
const std::vector<CliVerbDef>& CliVerben();
const CliVerbDef* CliVerb(const QString& name);

// "select --refrigerant NAME --t0 X ... [--pdf FILE]"
QString CliAufruf(const CliVerbDef& v);
// The usage of all verbs (selkon-cli --help).
QString CliGebrauch();
// The help of one verb (selkon-cli help VERB, selkon-cli VERB --help).
QString CliVerbHilfe(const CliVerbDef& v);
// The option of `v` nearest to a misspelt name, or empty when none is near.
QString CliAehnlicheOption(const CliVerbDef& v, const QString& name);

// The manual page selkon-cli(1) in roff, and the bash completion script.
QString CliManSeite(const QString& version);
QString CliBashVervollstaendigung();
