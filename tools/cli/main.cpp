// selkon-cli: the engines of the program without a window. The verbs and their options are
// declared in CliOptionen.cpp; `selkon-cli --help` lists them.
#include "Cli.h"

#include "Defs.h"
#include "Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <memory>
#include <string_view>

namespace {

using VerbFunktion = int (*)(const CliArgs&);

// The map is built on the first call and kept. An unknown name gives nullptr, but main calls the
// result without a test, so a newly declared verb needs its entry here as well.
VerbFunktion Funktion(const QString& verb) {
    static const std::map<QString, VerbFunktion> f = {
        {QStringLiteral("rebuild"), VerbRebuild},     {QStringLiteral("dump"), VerbDump},
        {QStringLiteral("props"), VerbProps},         {QStringLiteral("point"), VerbPoint},
        {QStringLiteral("select"), VerbSelect},       {QStringLiteral("technik"), VerbTechnik},
        {QStringLiteral("table"), VerbTable},         {QStringLiteral("coefficients"), VerbCoefficients},
        {QStringLiteral("datasheet"), VerbDatasheet},
    };
    const auto it = f.find(verb);
    return it == f.end() ? nullptr : it->second;
}

// A usage error: the message and the usage on standard error, exit status 2.
int Gebrauchsfehler(const QString& meldung) {
    if (!meldung.isEmpty()) Fehlerausgabe(QStringLiteral("selkon-cli: ") + meldung);
    // The usage goes to standard error, which keeps standard output free for results that a script
    // may read.
    Fehlerausgabe(CliGebrauch());
    return 2;
}

// "--name=value" or "--name" with its value in the next argument.
bool OptionMitWert(const QStringList& args, int& i, const QString& name, std::optional<QString>& wert) {
    // Returns false and leaves i alone when args[i] is not this option. When the value stands in
    // the next argument, i is moved onto it, so the caller's own ++i then steps past the value.
    const QString& a = args[i];
    const QString lang = QStringLiteral("--") + name;
    if (a == lang) {
        // The next argument is taken as the value whatever it starts with; otherwise a range such
        // as "-30:10:5" could not be given in this form.
        if (i + 1 >= args.size()) throw SelkonError(QStringLiteral("option %1 needs a value").arg(lang));
        // A filled wert means an earlier occurrence, which works only if the caller passes the
        // same optional each time, as is done for --prog.
        if (wert) throw SelkonError(QStringLiteral("option %1 is given twice").arg(lang));
        wert = args[++i];
        return true;
    }
    // Requiring the equals sign keeps a longer option name that merely begins with this one from
    // matching. "--prog=x" has its value from position 7 on; "--prog=" yields an empty string,
    // which the callers judge.
    if (a.startsWith(lang + QLatin1Char('='))) {
        if (wert) throw SelkonError(QStringLiteral("option %1 is given twice").arg(lang));
        wert = a.mid(lang.size() + 1);
        return true;
    }
    return false;
}

} // namespace

// Sorts the arguments after the verb into words and declared options and throws on the first one
// that does not fit. Only a pointer to the verb's declaration is kept, so the declaration must
// outlive this object.
CliArgs::CliArgs(const QStringList& args, const CliVerbDef& verb) : verb_(&verb) {
    bool nurWoerter = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // The size test singles out a bare "--". Arguments with a single dash, such as "-5", count
        // as words here.
        if (nurWoerter || !a.startsWith(QLatin1String("--")) || a.size() == 2) {
            // "--" ends the options: what follows is a word even when it starts with "--".
            if (!nurWoerter && a == QLatin1String("--"))
                nurWoerter = true;
            else
                positional_ << a;
            continue;
        }
        // With "--tc-range=20:50:5" the equals sign is at index 10, so 8 characters from index 2
        // give "tc-range". Without one, -1 takes the rest of the argument.
        const qsizetype gleich = a.indexOf(QLatin1Char('='));
        const QString name = a.mid(2, gleich < 0 ? -1 : gleich - 2);
        // Needs no declaration by the verb. Parsing goes on afterwards, so a wrong option beside
        // --help is still reported as an error.
        if (name == QLatin1String("help")) {
            hilfe_ = true;
            continue;
        }
        if (name == QLatin1String("prog")) {
            // The name was cut from this very argument, so the call either fills prog_ or throws,
            // and prog_ can be dereferenced next.
            OptionMitWert(args, i, name, prog_);
            if (prog_->isEmpty()) throw SelkonError(QStringLiteral("option --prog needs a folder"));
            continue;
        }
        const CliOption* o = verb.option(name);
        if (!o) {
            const QString nah = CliAehnlicheOption(verb, name);
            throw SelkonError(
                QStringLiteral("%1 has no option --%2%3; 'selkon-cli %1 --help' lists its options")
                    .arg(verb.name, name,
                         nah.isEmpty() ? QString() : QStringLiteral(" (did you mean --%1?)").arg(nah)));
        }
        // Tested before the value is read, since the optional used further down is new for each
        // option and cannot notice a repetition.
        if (werte_.count(name)) throw SelkonError(QStringLiteral("option --%1 is given twice").arg(name));
        // An empty value name in the declaration marks a flag. Its key is stored with an empty
        // string, and flag() looks at the key alone.
        if (o->wert.isEmpty()) {
            if (gleich >= 0) throw SelkonError(QStringLiteral("option --%1 takes no value").arg(name));
            werte_[name] = QString();
            continue;
        }
        std::optional<QString> wert;
        OptionMitWert(args, i, name, wert);
        // A value of blanks is refused too, but an accepted value is stored untrimmed.
        if (wert->trimmed().isEmpty())
            throw SelkonError(QStringLiteral("option --%1 has an empty value").arg(name));
        // A separator in the declaration marks a list. With a comma, ", ," leaves nothing but a
        // blank and is refused, while "a,,b" passes because something remains.
        if (!o->liste.isNull() &&
            wert->split(o->liste, Qt::SkipEmptyParts).join(QString()).trimmed().isEmpty())
            throw SelkonError(QStringLiteral("option --%1: the list '%2' is empty").arg(name, *wert));
        werte_[name] = *wert;
    }
    // Runs after all options are read, so their order does not matter. Giving none of a group is
    // allowed here; a verb that needs one checks that itself.
    for (const CliVerbDef::Gruppe& g : verb.exklusiv) {
        QStringList gegeben;
        for (const QString& n : g.namen)
            if (werte_.count(n)) gegeben << QStringLiteral("--") + n;
        if (gegeben.size() > 1)
            throw SelkonError(QStringLiteral("%1: %2 exclude each other")
                                  .arg(verb.name, gegeben.join(QStringLiteral(" and "))));
    }
}

const CliOption& CliArgs::deklariert(const QString& name) const {
    // A verb asking for an option it does not declare would never see it given.
    const CliOption* o = verb_->option(name);
    if (!o) throw SelkonError(QStringLiteral("%1 does not declare the option --%2").arg(verb_->name, name));
    return *o;
}

// Nullopt means not given. A flag that was given yields an empty string, so flag() is the clearer
// question for those.
std::optional<QString> CliArgs::option(const QString& name) const {
    deklariert(name);
    const auto it = werte_.find(name);
    if (it == werte_.end()) return std::nullopt;
    return it->second;
}

bool CliArgs::flag(const QString& name) const {
    deklariert(name);
    return werte_.count(name) > 0;
}

std::optional<double> CliArgs::number(const QString& name, double min, double max) const {
    const auto v = option(name);
    if (!v) return std::nullopt;
    return CliZahl(*v, QStringLiteral("--") + name, min, max);
}

// Reads with a decimal point whatever the locale, so "1,5" is no number. Both limits are allowed
// values, and `was` names the source of the text in the message.
double CliZahl(const QString& text, const QString& was, double min, double max) {
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (!ok) throw SelkonError(QStringLiteral("%1: '%2' is not a number").arg(was, text));
    if (!std::isfinite(d))
        throw SelkonError(QStringLiteral("%1: '%2' is not a finite number").arg(was, text));
    if (d < min || d > max)
        throw SelkonError(QStringLiteral("%1: %2 is outside %3 .. %4")
                              .arg(was, text)
                              .arg(min, 0, 'g', QLocale::FloatingPointShortest)
                              .arg(max, 0, 'g', QLocale::FloatingPointShortest));
    return d;
}

QString ProgrammOrdner(const std::optional<QString>& prog) {
    // The folder of the executable itself (QCoreApplication resolves the links to it), so that
    // a link in the PATH or a start from any folder finds the installation.
    ProgVerz = QDir(prog ? *prog : QCoreApplication::applicationDirPath()).absolutePath();
    // ProgVerz is a global that the verbs read, so this has to run before one of them is called.
    return ProgVerz;
}

// Writes UTF-8 by byte count, independent of the console's locale, and adds the closing line feed;
// callers pass text without one.
void Ausgabe(const QString& text) {
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, b.size(), stdout);
    std::fputc('\n', stdout);
}

void Fehlerausgabe(const QString& text) {
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, b.size(), stderr);
    std::fputc('\n', stderr);
}

int main(int argc, char** argv) {
    // A PDF is drawn with fonts, which need the GUI application; it needs no display. The tender
    // text measures its captions with the font, too.
    bool zeichnen = false;
    for (int i = 1; i < argc; ++i)
        zeichnen = zeichnen || std::string_view(argv[i]) == "--pdf" ||
                   std::string_view(argv[i]) == "--pages" || std::string_view(argv[i]) == "--tender";
    // Must happen before the application object is created, which reads the variable. A platform
    // chosen by the user is kept.
    if (zeichnen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app = zeichnen ? std::make_unique<QGuiApplication>(argc, argv)
                                                     : std::make_unique<QCoreApplication>(argc, argv);
    const QStringList args = app->arguments().mid(1);
    try {
        // The options before the verb.
        std::optional<QString> prog;
        int i = 0;
        // Stops at the first argument without a leading dash, the verb, and leaves i on it.
        // OptionMitWert may advance i further to skip the value of --prog.
        for (; i < args.size() && args[i].startsWith(QLatin1Char('-')); ++i) {
            const QString& a = args[i];
            if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
                Ausgabe(CliGebrauch());
                return 0;
            }
            if (a == QLatin1String("--version")) {
                Ausgabe(QStringLiteral("selkon-cli (Selkon) " SELKON_VERSION));
                return 0;
            }
            if (!OptionMitWert(args, i, QStringLiteral("prog"), prog))
                return Gebrauchsfehler(QStringLiteral("unknown option %1").arg(a));
        }
        if (i >= args.size()) return Gebrauchsfehler(QStringLiteral("no verb given"));
        const QString verbName = args[i];
        if (verbName == QLatin1String("help")) {
            if (i + 1 >= args.size()) {
                Ausgabe(CliGebrauch());
                return 0;
            }
            const CliVerbDef* v = CliVerb(args[i + 1]);
            // Exactly one known verb may follow "help"; a further word is a usage error as well.
            if (!v || i + 2 < args.size())
                return Gebrauchsfehler(
                    QStringLiteral("'help' takes one verb: %1").arg(args.mid(i + 1).join(' ')));
            Ausgabe(CliVerbHilfe(*v));
            return 0;
        }
        const CliVerbDef* verb = CliVerb(verbName);
        if (!verb) return Gebrauchsfehler(QStringLiteral("unknown verb '%1'").arg(verbName));
        const CliArgs a(args.mid(i + 1), *verb);
        // Answered before the program folder is set, so the help of a verb does not depend on an
        // installation.
        if (a.hilfe()) {
            Ausgabe(CliVerbHilfe(*verb));
            return 0;
        }
        // Each place notices its own repetition; this catches one --prog before the verb together
        // with one after it.
        if (prog && a.prog()) throw SelkonError(QStringLiteral("option --prog is given twice"));
        ProgrammOrdner(prog ? prog : a.prog());
        EinstellungsOrdnerSetzen();
        return Funktion(verb->name)(a);
    } catch (const SelkonError& e) {
        // Errors thrown while parsing a verb's options land here and give status 1, whereas
        // Gebrauchsfehler gives 2.
        Fehlerausgabe(QStringLiteral("Error: ") + e.message());
        return 1;
    }
}
