/*
 * Holds the command line's verbs and options as data and renders that data as usage lines, verb
 * help, a roff manual page and a bash completion script. Small builders make single options,
 * VerbenAnlegen combines them into verbs with their exclusion groups, and CliVerben keeps the
 * result in a static built on the first call. Form and AufrufTeile give the shared spelling of an
 * option and of a usage line, so the help and the manual agree. Lookups return pointers into the
 * static tables, which stay unchanged for the life of the program. An option added to a verb
 * therefore reaches the outputs without further edits here, while --version and the exit codes are
 * written out by hand.
 */
#include "CliOptionen.h"

#include "Sprachen.h"
#include "SuchKaeltemittel.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The refrigerant names of the search's table ("R404A", not its list item "R404A, R507").
const QStringList kKaeltemittel = [] {
    // Filled while the globals of this file are initialised. VerbenAnlegen copies the list into
    // the options, so the first call of CliVerben has to come after that, not from the initialiser
    // of a global in another file, where the list could still be empty.
    QStringList l;
    for (const TSuchKaeltemittel& k : kSuchKaeltemittel)
        l << QString::fromLatin1(k.Name);
    return l;
}();
const QStringList kSprachen = [] {
    QStringList l;
    for (const TSprachDaten& s : kSprachTabelle)
        l << QString::fromLatin1(s.Code);
    return l;
}();
// Within this file the names serve the shell completion of --families; the help text of that
// option does not print them.
const QStringList kFamilien = {"RBQM", "RBQN", "RB84",   "rbQNW",  "RBUQM",  "RBUQN",  "RBJ",
                               "RBW",  "RBWY", "RBVQML", "RBVQNL", "RBVQMR", "RBVQNR", "RBJRX"};

// Base of the other builders: the option is not required, is no list and has no choices until a
// wrapper sets them. The help text is read as UTF-8 because it contains "°C", whose degree sign
// would turn into two characters if read as Latin-1.
CliOption Wert(const char* name, const char* wert, const char* hilfe) {
    CliOption o;
    o.name = QLatin1String(name);
    o.wert = QLatin1String(wert);
    o.hilfe = QString::fromUtf8(hilfe);
    return o;
}
CliOption Pflicht(const char* name, const char* wert, const char* hilfe) {
    CliOption o = Wert(name, wert, hilfe);
    o.pflicht = true;
    return o;
}
// An empty value name is what marks a switch: Form then prints the bare "--name", and the
// completion does not treat the next word as its value.
CliOption Schalter(const char* name, const char* hilfe) {
    return Wert(name, "", hilfe);
}
// Replaces the choices even when none are passed, so wrapping Auswahl(...) in Liste would lose
// them. Hand them over as the third argument, as --families and --sections do.
CliOption Liste(CliOption o, QChar trenner, const QStringList& auswahl = {}) {
    o.liste = trenner;
    o.auswahl = auswahl;
    return o;
}
CliOption Auswahl(CliOption o, const QStringList& auswahl) {
    o.auswahl = auswahl;
    return o;
}

// The options of the verbs that open the technical-data window's state (technik, table,
// datasheet).
std::vector<CliOption> Fensteroptionen() {
    // Temperatures here are in the display unit, whereas point and select take °C under the same
    // option names. The refrigerant is optional here but required by point, select and
    // coefficients.
    return {
        Pflicht("article", "ID", "the article (its ID)"),
        Auswahl(Wert("refrigerant", "NAME", "the refrigerant (default: R404A, R507)"), kKaeltemittel),
        Wert("t0", "X", "evaporating temperature, in the display unit"),
        Wert("tc", "X", "condensing temperature, in the display unit"),
        Wert("tle", "X", "air inlet temperature of a condensing unit, in the display unit"),
        Wert("tsuc", "X", "suction gas temperature, in the display unit"),
        Wert("subcool", "X", "liquid subcooling"),
        Wert("superheat", "X", "useful superheat"),
        Wert("hz", "F", "mains frequency, Hz"),
        Wert("hz2", "F", "mains frequency of the second compressor of a tandem, Hz"),
        Wert("speed", "N", "shaft speed, 1/min"),
        Schalter("slow-winding", "the slow winding of a pole-changing motor"),
        Schalter("from-browser", "hand the article over as the product browser does"),
        Auswahl(Wert("language", "CODE", "language of the texts (default De)"), kSprachen),
        Wert("display-units", "C,P,T", "display units: indices of capacity, power, temperature"),
    };
}

// Appends to its own copy of `a`, so the shared options come first and the verb's own after them;
// usage, help and manual keep that order. For technik, 15 window options and 3 of its own give 18.
// Duplicates are not looked for: of two options with one name, CliVerbDef::option would find the
// first.
std::vector<CliOption> Und(std::vector<CliOption> a, const std::vector<CliOption>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The order of the entries is the order of the verbs in the usage, the manual and the completion.
// The braces follow the fields of CliVerbDef: name, words, purpose, options, groups. Each name in
// a group must also be an option of the same verb, because AufrufTeile dereferences the lookup
// without a test.
std::vector<CliVerbDef> VerbenAnlegen() {
    std::vector<CliVerbDef> v;
    v.push_back(
        {"rebuild",
         {},
         "Builds the product tables of DIR/Daten from the XML exports when the exports are newer, and "
         "lists each table with its record count.",
         {Schalter("force", "rebuild even when the tables are up to date")},
         {}});
    v.push_back({"dump",
                 "TABLE",
                 "Lists the visible records of one table object (TBArtikel, TBLeistung, ...) as "
                 "tab-separated text.",
                 {Wert("filter", "EXPR", "a filter such as \"ID = 10 and Produktgruppe <> 55\""),
                  Liste(Wert("order", "FIELD;FIELD", "the fields to sort by"), QLatin1Char(';'))},
                 {}});
    v.push_back(
        {"props",
         "FLUID OPERATION ARG...",
         "Calls the refrigerant-property service, e.g. \"props R134a DewPressure 0\".",
         {Auswahl(Wert("language", "CODE", "language of a refused call's message (default En)"), kSprachen)},
         {}});
    // The group at the end carries the requirement for --tc and --tle, so neither is marked as
    // required on its own. The usage shows them as "(--tc X | --tle X)".
    v.push_back(
        {"point",
         {},
         "Computes one operating point of an article as the technical-data window does.",
         {Pflicht("article", "ID", "the article (its ID)"),
          Auswahl(Pflicht("refrigerant", "NAME", "the refrigerant"), kKaeltemittel),
          Pflicht("t0", "X", "evaporating temperature, °C"), Wert("tc", "X", "condensing temperature, °C"),
          Wert("tle", "X", "air inlet temperature of a condensing unit, °C"),
          Wert("tsuc", "X", "suction gas temperature, °C (default 20)"),
          Wert("subcool", "X", "liquid subcooling, K (default 0)"),
          Wert("superheat", "X", "useful superheat, K (default 0)"),
          Wert("speed", "N", "shaft speed, 1/min (default 1450)"),
          Wert("hz", "F", "mains frequency, Hz (default 50)"), Schalter("json", "print one JSON object")},
         {{{"tc", "tle"}, true}}});
    // Two groups share "json": it excludes both "csv" and "pdf", while "csv" and "pdf" may be
    // given together. One group of three would forbid that pair as well.
    v.push_back({"select",
                 {},
                 "Runs the search of the search page: the compressors (or with --units the condensing units) "
                 "for a capacity at an operating point, sorted by capacity.",
                 {Auswahl(Pflicht("refrigerant", "NAME", "an item of the refrigerant list"), kKaeltemittel),
                  Pflicht("t0", "X", "evaporating temperature, °C"),
                  Pflicht("tc", "X", "condensing temperature (with --units: air inlet temperature), °C"),
                  Wert("tsuc", "X", "suction gas temperature, °C (default 20)"),
                  Wert("subcool", "X", "liquid subcooling, K (default 0)"),
                  Wert("capacity", "X", "required refrigerating capacity, kW (default 10)"),
                  Auswahl(Wert("hz", "50|60", "mains frequency (default 50)"), {"50", "60"}),
                  Wert("speed", "N", "shaft speed of open compressors, 1/min (default 1450)"),
                  Schalter("units", "search condensing units"),
                  Liste(Wert("families", "LIST",
                             "comma-separated families to search (default: as the search "
                             "page on a first start)"),
                        QLatin1Char(','), kFamilien),
                  Schalter("json", "print a JSON array of records"),
                  Schalter("csv", "print the rows of the result grid as CSV"),
                  Wert("pdf", "FILE", "write the printed result list")},
                 {{{"json", "csv"}, false}, {{"json", "pdf"}, false}}});
    v.push_back({"technik",
                 {},
                 "Opens the technical-data window's state without a window and prints its controls as JSON.",
                 Und(Fensteroptionen(),
                     {Schalter("json", "print compact JSON"), Schalter("pages", "add the descriptive pages"),
                      Wert("tender", "FILE", "write the tender text as RTF")}),
                 {}});
    // The ranges come on top of the single values --t0, --tc and --tle from Fensteroptionen. Both
    // groups are mandatory: one range for the second axis, and one output format, as there is no
    // default format.
    v.push_back(
        {"table",
         {},
         "Builds the performance table of the technical-data window for the given ranges.",
         Und(Fensteroptionen(),
             {Pflicht("t0-range", "FROM:TO:STEP", "evaporating temperatures, in the display unit"),
              Wert("tc-range", "FROM:TO:STEP", "condensing temperatures, in the display unit"),
              Wert("tle-range", "FROM:TO:STEP", "air inlet temperatures of a condensing unit"),
              Schalter("json", "print JSON in °C, kW and A"), Schalter("csv", "print the grid as shown")}),
         {{{"tc-range", "tle-range"}, true}, {{"json", "csv"}, true}}});
    v.push_back({"coefficients",
                 {},
                 "Prints the stored capacity and power-input polynomials of an article for a refrigerant.",
                 {Pflicht("article", "ID", "the article (its ID)"),
                  Auswahl(Pflicht("refrigerant", "NAME", "the refrigerant"), kKaeltemittel),
                  Schalter("json", "print one JSON object")},
                 {}});
    v.push_back(
        {"datasheet",
         {},
         "Writes the data sheet of an article at an operating point as a PDF, as the customer-data form "
         "does.",
         Und(Fensteroptionen(),
             {Liste(Wert("sections", "LIST", "comma-separated section numbers 1..8 (default all)"),
                    QLatin1Char(','), {"1", "2", "3", "4", "5", "6", "7", "8"}),
              Wert("letter", "DIR", "the folder of the letter files (adr.dat, kdr.dat, ...)"),
              Schalter("compact", "flow the sections one after another instead of a page each"),
              Pflicht("pdf", "FILE", "the PDF to write")}),
         {}});
    return v;
}

// Levenshtein distance, for the hint at a misspelt option.
int Abstand(const QString& a, const QString& b) {
    // A single row is enough: after step i, zeile[j] is the distance between the first i
    // characters of `a` and the first j of `b`. The starting row 0, 1, 2, ... is the cost of
    // inserting j characters into an empty word. With an empty `b` the row has one cell, which
    // ends as the length of `a`.
    std::vector<int> zeile(static_cast<std::size_t>(b.size()) + 1);
    for (std::size_t j = 0; j < zeile.size(); ++j)
        zeile[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // The cell up and to the left, saved before the row is overwritten. For "tco" against "tc"
        // the row goes from 0 1 2 to 1 0 1, then 2 1 0, then 3 2 1, so the distance is 1.
        int diagonal = zeile[0];
        zeile[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int oben = zeile[static_cast<std::size_t>(j)];
            // The cheapest of dropping a character of `a`, inserting one of `b`, or pairing the
            // two, which is free when they are equal. The comparison is case-sensitive.
            zeile[static_cast<std::size_t>(j)] =
                std::min({oben + 1, zeile[static_cast<std::size_t>(j - 1)] + 1,
                          diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // The old value of this cell is the diagonal neighbour of the next one; taking
            // zeile[j] here instead would mix in the new row.
            diagonal = oben;
        }
    }
    return zeile.back();
}

// "--pdf FILE" for an option with a value, "--json" for a switch.
QString Form(const CliOption& o) {
    return o.wert.isEmpty() ? QStringLiteral("--") + o.name : QStringLiteral("--%1 %2").arg(o.name, o.wert);
}

// Words of the usage line: options in groups once, in the table's order.
QStringList AufrufTeile(const CliVerbDef& v) {
    // Each element is one unit that Umbrechen does not split, so an option stays on a line with
    // its value and a group with its brackets.
    QStringList teile;
    if (!v.woerter.isEmpty()) teile << v.woerter;
    std::set<QString> gezeigt;
    for (const CliOption& o : v.optionen) {
        // Already printed as a member of an earlier group.
        if (gezeigt.count(o.name)) continue;
        const CliVerbDef::Gruppe* gruppe = nullptr;
        // A group is used only while none of its members has been printed. In select, "json"
        // prints "[--json | --csv]"; when "pdf" comes up, its group contains the printed "json",
        // so it appears alone as "[--pdf FILE]". The exclusion of json and pdf is then stated only
        // by the sentences under the help and in the manual.
        for (const CliVerbDef::Gruppe& g : v.exklusiv)
            if (g.namen.contains(o.name) &&
                std::none_of(g.namen.begin(), g.namen.end(),
                             [&](const QString& n) { return gezeigt.count(n); })) {
                gruppe = &g;
                break;
            }
        if (gruppe) {
            QStringList formen;
            for (const QString& n : gruppe->namen) {
                formen << Form(*v.option(n));
                gezeigt.insert(n);
            }
            const QString inhalt = formen.join(QStringLiteral(" | "));
            // Round brackets mean that one of the group has to be given, square ones that the
            // whole group may be left out.
            teile << (gruppe->pflicht ? QLatin1Char('(') + inhalt + QLatin1Char(')')
                                      : QLatin1Char('[') + inhalt + QLatin1Char(']'));
        } else {
            gezeigt.insert(o.name);
            teile << (o.pflicht ? Form(o) : QLatin1Char('[') + Form(o) + QLatin1Char(']'));
        }
    }
    return teile;
}

// Words joined to lines of at most `breite` characters; the following lines indented.
QString Umbrechen(const QString& anfang, const QStringList& teile, int einzug, int breite = 100) {
    QString text = anfang;
    qsizetype zeile = anfang.size();
    for (const QString& t : teile) {
        // `zeile` counts the characters on the current line, and the 1 is the joining space: at a
        // width of 96, a line of 90 takes a part of 5 but wraps one of 6. The first test keeps a
        // line that holds nothing beyond its indent from breaking again, so a part that is too
        // long overruns the width instead of leaving an empty line.
        if (zeile > einzug && zeile + 1 + t.size() > breite) {
            text += QLatin1Char('\n') + QString(einzug, QLatin1Char(' '));
            zeile = einzug;
        } else if (zeile > 0) {
            // No space is added to an empty line, so a text without a heading starts at the
            // margin. After a break the indent already separates.
            text += QLatin1Char(' ');
            ++zeile;
        }
        text += t;
        zeile += t.size();
    }
    return text;
}

QString Roff(QString t) {
    // Backslashes have to go first. The other way round, the "\-" made from a hyphen would have
    // its own backslash replaced, and "\e-" would result. "--t0" becomes "\-\-t0", which prints as
    // real minus signs that can be copied into a shell. A leading dot is left alone, so table
    // texts must not begin with one: roff would read the line as a request.
    t.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    t.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    return t;
}

} // namespace

// Looks at the verb's own options only; --prog and --help are not found here. The pointer leads
// into `optionen` and lasts as long as that vector is not changed.
const CliOption* CliVerbDef::option(const QString& n) const {
    for (const CliOption& o : optionen)
        if (o.name == n) return &o;
    return nullptr;
}

const std::vector<CliOption>& CliGlobaleOptionen() {
    static const std::vector<CliOption> o = {
        Wert("prog", "DIR", "the program folder (default: the folder selkon-cli lies in)"),
        Schalter("help", "show the usage and end"),
    };
    return o;
}

const std::vector<CliVerbDef>& CliVerben() {
    // Built once; the pointers handed out by CliVerb and by option() on these entries therefore
    // stay valid until the program ends.
    static const std::vector<CliVerbDef> v = VerbenAnlegen();
    return v;
}

// The name has to match exactly, including case; null means there is no such verb.
const CliVerbDef* CliVerb(const QString& name) {
    for (const CliVerbDef& v : CliVerben())
        if (v.name == name) return &v;
    return nullptr;
}

QString CliAufruf(const CliVerbDef& v) {
    // The indent is the verb's name plus one space, so wrapped lines start under the first option.
    // The width is 96 because CliGebrauch moves the text two columns to the right.
    return Umbrechen(v.name, AufrufTeile(v), v.name.size() + 1, 96);
}

QString CliGebrauch() {
    QStringList z;
    z << QStringLiteral("usage: selkon-cli [--prog DIR] VERB [OPTIONS]")
      << QStringLiteral("       selkon-cli help [VERB] | --help | --version") << QString()
      << QStringLiteral("DIR is the program folder (default: the folder selkon-cli lies in). Verbs:");
    for (const CliVerbDef& v : CliVerben()) {
        QString a = CliAufruf(v);
        // Wrapped lines need the same two extra spaces as the first one, or they would no longer
        // line up below it. Lines wrapped at 96 then reach column 98.
        a.replace(QLatin1Char('\n'), QStringLiteral("\n  "));
        z << QStringLiteral("  ") + a;
    }
    z << QString() << QStringLiteral("'selkon-cli help VERB' describes a verb and its options.");
    return z.join(QLatin1Char('\n'));
}

QString CliVerbHilfe(const CliVerbDef& v) {
    QStringList z;
    const QString anfang = QStringLiteral("usage: selkon-cli [--prog DIR] ") + v.name;
    // The heading counts towards the first line: for select it has 37 characters, so further lines
    // are indented by 38. The purpose is wrapped word by word, without heading or indent.
    z << Umbrechen(anfang, AufrufTeile(v), static_cast<int>(anfang.size()) + 1, 100) << QString()
      << Umbrechen(QString(), v.zweck.split(QLatin1Char(' ')), 0, 96);
    // Works on a copy, since the global options must not end up in the static table.
    std::vector<CliOption> alle = v.optionen;
    alle.insert(alle.end(), CliGlobaleOptionen().begin(), CliGlobaleOptionen().end());
    // The longest form sets the column of the help texts. In coefficients that is "--refrigerant
    // NAME" with 18 characters, so the texts start after 2 + 18 + 2 = 22.
    int breite = 0;
    for (const CliOption& o : alle)
        breite = std::max(breite, static_cast<int>(Form(o).size()));
    z << QString() << QStringLiteral("Options:");
    for (const CliOption& o : alle)
        z << QStringLiteral("  ") + Form(o).leftJustified(breite + 2) + o.hilfe;
    for (const CliVerbDef::Gruppe& g : v.exklusiv) {
        QStringList namen;
        for (const QString& n : g.namen)
            namen << QStringLiteral("--") + n;
        z << (g.pflicht ? QStringLiteral("Give exactly one of %1.")
                        : QStringLiteral("Give at most one of %1."))
                 .arg(namen.join(QStringLiteral(", ")));
    }
    return z.join(QLatin1Char('\n'));
}

// `name` is expected without the leading "--", as the table stores it; the dashes would count as
// two edits.
QString CliAehnlicheOption(const CliVerbDef& v, const QString& name) {
    QString beste;
    int besterAbstand = 3; // more than two edits away is another word
    std::vector<CliOption> alle = v.optionen;
    alle.insert(alle.end(), CliGlobaleOptionen().begin(), CliGlobaleOptionen().end());
    for (const CliOption& o : alle) {
        const int d = Abstand(name, o.name);
        // A strict comparison, so the first option in table order wins a tie: in point, "tx" is
        // one edit away from both "t0" and "tc", and "t0" is suggested.
        if (d < besterAbstand) {
            besterAbstand = d;
            beste = o.name;
        }
    }
    return beste;
}

// The literals already contain their roff escapes, while names and texts from the table pass
// through Roff; applying it to the literals too would print the escapes themselves.
QString CliManSeite(const QString& version) {
    QStringList z;
    z << QStringLiteral(".TH SELKON\\-CLI 1 \"\" \"Selkon %1\" \"User Commands\"").arg(version)
      << QStringLiteral(".SH NAME")
      << QStringLiteral(
             "selkon\\-cli \\- the selection and calculation engines of Selkon on the command line")
      << QStringLiteral(".SH SYNOPSIS") << QStringLiteral(".B selkon\\-cli")
      << QStringLiteral("[\\fB\\-\\-prog\\fR \\fIDIR\\fR] \\fIVERB\\fR [\\fIOPTIONS\\fR]")
      << QStringLiteral(".br") << QStringLiteral(".B selkon\\-cli help") << QStringLiteral("[\\fIVERB\\fR]")
      << QStringLiteral(".br") << QStringLiteral(".B selkon\\-cli")
      << QStringLiteral("\\fB\\-\\-help\\fR | \\fB\\-\\-version\\fR") << QStringLiteral(".SH DESCRIPTION")
      << QStringLiteral(
             "selkon\\-cli runs the searches, calculations and reports of the Selkon refrigeration "
             "compressor selection program without a window, on the product tables of its program "
             "folder. Each verb prints its result on standard output; errors go to standard error.")
      << QStringLiteral(".PP")
      << QStringLiteral("Options that are not a verb's own, or given twice, are refused.")
      << QStringLiteral(".SH OPTIONS");
    // .TP takes the next line as the tag and what follows as the indented text, so these three
    // lines have to stay together and in this order.
    for (const CliOption& o : CliGlobaleOptionen())
        z << QStringLiteral(".TP") << QStringLiteral("\\fB%1\\fR").arg(Roff(Form(o))) << Roff(o.hilfe);
    // Written out because CliGlobaleOptionen does not contain --version.
    z << QStringLiteral(".TP") << QStringLiteral("\\fB\\-\\-version\\fR")
      << QStringLiteral("show the version and end");
    z << QStringLiteral(".SH VERBS");
    for (const CliVerbDef& v : CliVerben()) {
        // The usage is joined without line breaks because roff fills the lines itself. The verb's
        // name is put in front before Roff runs, so it is escaped as well.
        z << QStringLiteral(".SS %1").arg(v.name) << QStringLiteral(".B selkon\\-cli")
          << Roff(AufrufTeile(v).join(QLatin1Char(' ')).prepend(v.name + QLatin1Char(' ')))
          << QStringLiteral(".PP") << Roff(v.zweck);
        for (const CliOption& o : v.optionen)
            z << QStringLiteral(".TP") << QStringLiteral("\\fB%1\\fR").arg(Roff(Form(o))) << Roff(o.hilfe);
        for (const CliVerbDef::Gruppe& g : v.exklusiv) {
            QStringList namen;
            // The dashes are added after Roff with their escapes in place; passing them through it
            // would escape their backslashes a second time.
            for (const QString& n : g.namen)
                namen << QStringLiteral("\\-\\-") + Roff(n);
            z << QStringLiteral(".PP")
              << (g.pflicht ? QStringLiteral("Give exactly one of %1.")
                            : QStringLiteral("Give at most one of %1."))
                     .arg(namen.join(QStringLiteral(", ")));
        }
    }
    // Fixed text, not derived from the table: a change to the exit codes or folders has to be
    // repeated here.
    z << QStringLiteral(".SH EXIT STATUS") << QStringLiteral(".TP") << QStringLiteral("0")
      << QStringLiteral("success") << QStringLiteral(".TP") << QStringLiteral("1")
      << QStringLiteral("the verb failed, or an option is unknown, given twice, empty or out of range; the "
                        "message names it")
      << QStringLiteral(".TP") << QStringLiteral("2") << QStringLiteral("no verb, or an unknown verb")
      << QStringLiteral(".SH FILES") << QStringLiteral(".TP") << QStringLiteral("\\fI/opt/selkon\\fR")
      << QStringLiteral("the program folder of the installed package: tables in \\fIDaten\\fR, pictures in "
                        "\\fIPics\\fR")
      << QStringLiteral(".TP") << QStringLiteral("\\fI~/Documents/OstrelSelkon\\fR")
      << QStringLiteral("the settings folder of the user") << QStringLiteral(".SH SEE ALSO")
      << QStringLiteral(
             "\\fBselkon\\fR(1), \\fBselkon\\-pakreg\\fR(1), \\fI/usr/share/doc/selkon/README.md.gz\\fR");
    return z.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The generated script decides in two steps: if the word before the cursor is an option with a
// value, it offers values and returns; otherwise it offers verbs, or the options of the verb
// already typed.
QString CliBashVervollstaendigung() {
    // Options with a value, by what the shell offers for it.
    std::map<QString, QStringList> auswahl;
    QStringList dateien, ordner, frei;
    // Sorts an option by the kind of its value into files, folders, fixed choices or free input.
    // The script looks at the option name without the verb, so the result holds across verbs; for
    // a name with several sets of choices the last set stays.
    auto merken = [&](const CliOption& o) {
        if (o.wert.isEmpty()) return;
        const QString f = QStringLiteral("--") + o.name;
        if (o.wert == QLatin1String("FILE")) {
            if (!dateien.contains(f)) dateien << f;
        } else if (o.wert == QLatin1String("DIR")) {
            if (!ordner.contains(f)) ordner << f;
        } else if (!o.auswahl.isEmpty()) {
            auswahl[f] = o.auswahl;
        } else if (!frei.contains(f)) {
            frei << f;
        }
    };
    for (const CliOption& o : CliGlobaleOptionen())
        merken(o);
    QStringList verben;
    for (const CliVerbDef& v : CliVerben()) {
        verben << v.name;
        for (const CliOption& o : v.optionen)
            merken(o);
    }
    QStringList z;
    // The loop in the script takes the first word before the cursor that is no option as the verb.
    // --prog also skips its folder, so in "--prog /x select" the verb is "select" and not "/x";
    // its branch must stand before "-*". The joined option names form case patterns, so each list
    // needs at least one entry, as an empty pattern is a syntax error.
    z << QStringLiteral("# bash completion for selkon-cli") << QStringLiteral("_selkon_cli()")
      << QStringLiteral("{") << QStringLiteral("    local cur prev words cword")
      << QStringLiteral("    _init_completion || return") << QStringLiteral("    local verb= i")
      << QStringLiteral("    for ((i = 1; i < cword; i++)); do")
      << QStringLiteral("        case ${words[i]} in") << QStringLiteral("        --prog) ((i++)) ;;")
      << QStringLiteral("        -*) ;;") << QStringLiteral("        *) verb=${words[i]}; break ;;")
      << QStringLiteral("        esac") << QStringLiteral("    done") << QStringLiteral("    case $prev in")
      << QStringLiteral("    %1) _filedir; return ;;").arg(dateien.join(QLatin1Char('|')))
      << QStringLiteral("    %1) _filedir -d; return ;;").arg(ordner.join(QLatin1Char('|')));
    // These branches must precede the one for free input, since the shell takes the first match.
    // --hz is in both: free in point, but with choices in select, so 50 and 60 are offered for
    // either verb. Choices must not contain spaces, at which compgen -W splits.
    for (const auto& [name, werte] : auswahl)
        z << QStringLiteral("    %1) COMPREPLY=($(compgen -W '%2' -- \"$cur\")); return ;;")
                 .arg(name, werte.join(QLatin1Char(' ')));
    // Returning without suggestions keeps option names from being offered where a number or an ID
    // is due.
    z << QStringLiteral("    %1) return ;;").arg(frei.join(QLatin1Char('|'))) << QStringLiteral("    esac")
      << QStringLiteral("    local opts") << QStringLiteral("    case $verb in")
      << QStringLiteral("    '') opts='%1 help --prog --help --version' ;;")
             .arg(verben.join(QLatin1Char(' ')))
      << QStringLiteral("    help) opts='%1' ;;").arg(verben.join(QLatin1Char(' ')));
    // A typed verb gets its own options plus --prog and --help; --version is offered only before a
    // verb. For an unknown verb no branch matches, opts stays empty and nothing is suggested.
    for (const CliVerbDef& v : CliVerben()) {
        QStringList o;
        for (const CliOption& opt : v.optionen)
            o << QStringLiteral("--") + opt.name;
        o << QStringLiteral("--prog") << QStringLiteral("--help");
        z << QStringLiteral("    %1) opts='%2' ;;").arg(v.name, o.join(QLatin1Char(' ')));
    }
    z << QStringLiteral("    esac") << QStringLiteral("    COMPREPLY=($(compgen -W \"$opts\" -- \"$cur\"))")
      << QStringLiteral("} &&") << QStringLiteral("    complete -F _selkon_cli selkon-cli");
    return z.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
