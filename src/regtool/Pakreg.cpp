// Pakreg: checks that the database runtime the program's table files need is present and reads
// every table file of the installation. Without arguments it shows its window; with --check it
// runs the same check on the command line, for scripted installations.
#include "Laufzeit.h"
#include "PakregSchriften.h"
#include "PakregSprache.h"
#include "Unit1.h"
#include "Version.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

const char* const kGebrauch =
    "usage: Pakreg [--prog DIR] [--check]\n"
    "       Pakreg --help | --version\n"
    "\n"
    "Checks that the database runtime is there and that the program's table files\n"
    "can be read. Without --check it shows its window; with --check the outcome goes\n"
    "to standard output (standard error when something is wrong), exit 0 when all\n"
    "is well, 1 otherwise. DIR is the program folder (default: the folder Pakreg\n"
    "lies in).\n";

struct Aufruf {
    bool pruefen = false;
    std::optional<QString> prog;
    std::optional<int> ende; // ends at once with this status
};

// Read before any application object exists: a usage error needs no display.
Aufruf ArgumenteLesen(int argc, char** argv) {
    Aufruf a;
    auto fehler = [&](const char* was, const char* arg) {
        std::fprintf(stderr, "Pakreg: %s %s\n%s", was, arg, kGebrauch);
        a.ende = 2;
    };
    for (int i = 1; i < argc && !a.ende; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(kGebrauch, stdout);
            a.ende = 0;
        } else if (std::strcmp(arg, "--version") == 0) {
            std::puts("Pakreg (Selkon) " SELKON_VERSION);
            a.ende = 0;
        } else if (std::strcmp(arg, "--check") == 0) {
            if (a.pruefen) fehler("option given twice:", arg);
            a.pruefen = true;
        } else if (std::strcmp(arg, "--prog") == 0 || std::strncmp(arg, "--prog=", 7) == 0) {
            const char* wert = arg[6] == '=' ? arg + 7 : i + 1 < argc ? argv[++i] : nullptr;
            if (a.prog)
                fehler("option given twice:", "--prog");
            else if (!wert || !*wert)
                fehler("option needs a folder:", "--prog");
            else
                a.prog = QString::fromLocal8Bit(wert);
        } else {
            fehler("unknown argument", arg);
        }
    }
    return a;
}

// The installation is the folder the utility lies in (its links resolved by Qt), wherever it was
// started from, unless --prog names another.
QString Ordner(const Aufruf& a) {
    return a.prog ? QDir(*a.prog).absolutePath() : QCoreApplication::applicationDirPath();
}

int PruefenOhneFenster(int argc, char** argv, const Aufruf& a) {
    // The check must run where there is no display: the font check's GUI application draws nothing.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int nummer = PakregSprachnummer(PakregEintragFuerSprache(QLocale::system().language()));
    const auto uebersetzer = PakregUebersetzer(nummer);
    if (uebersetzer) QCoreApplication::installTranslator(uebersetzer.get());
    LaufzeitVorgaben vorgaben;
    vorgaben.schriftenPruefen = PakregSchriftenPruefen;
    const LaufzeitBefund befund = LaufzeitPruefen(Ordner(a), vorgaben);
    QTextStream(befund.inOrdnung() ? stdout : stderr) << BefundText(befund) << '\n';
    return befund.inOrdnung() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const Aufruf a = ArgumenteLesen(argc, argv);
    if (a.ende) return *a.ende;
    if (a.pruefen) return PruefenOhneFenster(argc, argv, a);
    QApplication app(argc, argv);
    TForm1 fenster(Ordner(a));
    fenster.show();
    QApplication::exec();
    return fenster.Ergebnis();
}
