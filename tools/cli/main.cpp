// selkon-cli: the engines of the program without a window.
//   selkon-cli [--prog DIR] rebuild [--force]
//   selkon-cli [--prog DIR] dump TABLE [--filter EXPR] [--order FIELDS]
//   selkon-cli [--prog DIR] props FLUID OPERATION ARG...
//   selkon-cli [--prog DIR] point --article ID --refrigerant NAME --t0 X (--tc X | --tle X) ...
//   selkon-cli [--prog DIR] select --refrigerant NAME --t0 X --tc X [--units] ... [--csv] [--pdf FILE]
//   selkon-cli [--prog DIR] technik --article ID [--refrigerant NAME] [field values] ... [--json]
//   selkon-cli [--prog DIR] table --article ID --t0-range A:B:S (--tc-range A:B:S | --tle-range A:B:S) ...
//   selkon-cli [--prog DIR] coefficients --article ID --refrigerant NAME [--json]
//   selkon-cli [--prog DIR] datasheet --article ID ... [--sections LIST] [--letter DIR] --pdf FILE
#include "Cli.h"

#include "Defs.h"
#include "TechnikSitzung.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace {

struct Verb {
    std::function<int(const CliArgs&)> run;
    QStringList flags; // options without a value
};

const std::map<QString, Verb>& Verbs() {
    static const std::map<QString, Verb> verbs = {
        {QStringLiteral("rebuild"), {VerbRebuild, {QStringLiteral("force")}}},
        {QStringLiteral("dump"), {VerbDump, {}}},
        {QStringLiteral("props"), {VerbProps, {}}},
        {QStringLiteral("point"), {VerbPoint, {QStringLiteral("json")}}},
        {QStringLiteral("select"),
         {VerbSelect, {QStringLiteral("json"), QStringLiteral("units"), QStringLiteral("csv")}}},
        {QStringLiteral("technik"), {VerbTechnik, TechnikSitzung::Schalter() << QStringLiteral("pages")}},
        {QStringLiteral("table"), {VerbTable, TableSchalter()}},
        {QStringLiteral("coefficients"), {VerbCoefficients, {QStringLiteral("json")}}},
        {QStringLiteral("datasheet"), {VerbDatasheet, DatasheetSchalter()}},
    };
    return verbs;
}

void Gebrauch() {
    Fehlerausgabe(QStringLiteral(
        "usage: selkon-cli [--prog DIR] VERB [ARGS]\n"
        "  rebuild [--force]\n"
        "  dump TABLE [--filter EXPR] [--order FIELD;FIELD]\n"
        "  props FLUID OPERATION ARG...\n"
        "  point --article ID --refrigerant NAME --t0 X (--tc X | --tle X) [--tsuc X]\n"
        "        [--subcool X] [--superheat X] [--speed N] [--hz F] [--json]\n"
        "  select --refrigerant NAME --t0 X --tc X [--tsuc X] [--subcool X] [--capacity X]\n"
        "         [--hz 50|60] [--speed N] [--units] [--families LIST] [--json | --csv] [--pdf FILE]\n"
        "  technik --article ID [--refrigerant NAME] [--t0 X] [--tc X] [--tle X] [--tsuc X]\n"
        "          [--subcool X] [--superheat X] [--hz F] [--hz2 F] [--speed N] [--slow-winding]\n"
        "          [--from-browser] [--language CODE] [--display-units C,P,T] [--json] [--pages]\n"
        "          [--tender FILE]\n"
        "  table --article ID --t0-range FROM:TO:STEP (--tc-range FROM:TO:STEP | --tle-range FROM:TO:STEP)\n"
        "        [the options of technik] (--json | --csv)\n"
        "  coefficients --article ID --refrigerant NAME [--json]\n"

        "  datasheet --article ID [the options of technik but --json, --pages, --tender]\n"
        "            [--sections LIST] [--letter DIR] --pdf FILE"));
}

} // namespace

CliArgs::CliArgs(const QStringList& args, const QStringList& flags) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
            const QString name = a.mid(2);
            if (flags.contains(name)) {
                flags_ << name;
            } else {
                if (i + 1 >= args.size()) throw SelkonError(QStringLiteral("option %1 needs a value").arg(a));
                optNames_ << name;
                optValues_ << args[++i];
            }
        } else {
            positional_ << a;
        }
    }
}

std::optional<QString> CliArgs::option(const QString& name) const {
    const int i = optNames_.lastIndexOf(name);
    if (i < 0) return std::nullopt;
    return optValues_[i];
}

bool CliArgs::flag(const QString& name) const {
    return flags_.contains(name);
}

std::optional<double> CliArgs::number(const QString& name, double min, double max) const {
    const auto v = option(name);
    if (!v) return std::nullopt;
    return CliZahl(*v, QStringLiteral("--") + name, min, max);
}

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
    ProgVerz = QDir(prog ? *prog : QDir::currentPath()).absolutePath();
    return ProgVerz;
}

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
    if (zeichnen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app = zeichnen ? std::make_unique<QGuiApplication>(argc, argv)
                                                     : std::make_unique<QCoreApplication>(argc, argv);
    QStringList args = app->arguments().mid(1);
    std::optional<QString> prog;
    if (args.size() >= 2 && args[0] == QLatin1String("--prog")) {
        prog = args[1];
        args = args.mid(2);
    }
    if (args.isEmpty() || !Verbs().count(args[0])) {
        Gebrauch();
        return 2;
    }
    const Verb& verb = Verbs().at(args[0]);
    try {
        ProgrammOrdner(prog);
        EinstellungsOrdnerSetzen();
        const CliArgs a(args.mid(1), verb.flags);
        return verb.run(a);
    } catch (const SelkonError& e) {
        Fehlerausgabe(QStringLiteral("Error: ") + e.message());
        return 1;
    }
}
