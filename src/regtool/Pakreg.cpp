// Pakreg: checks that the database runtime the program's table files need is present and reads
// every table file of the installation. Without arguments it shows its window; with --check it
// runs the same check on the command line, for scripted installations.
#include "Laufzeit.h"
#include "PakregSchriften.h"
#include "PakregSprache.h"
#include "Unit1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstring>

namespace {

bool HatArgument(int argc, char** argv, const char* name) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return true;
    return false;
}

int PruefenOhneFenster(int argc, char** argv) {
    // The check must run where there is no display: the font check's GUI application draws nothing.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int nummer = PakregSprachnummer(PakregEintragFuerSprache(QLocale::system().language()));
    const auto uebersetzer = PakregUebersetzer(nummer);
    if (uebersetzer) QCoreApplication::installTranslator(uebersetzer.get());
    // The installation is the folder the utility lies in, wherever it was started from.
    LaufzeitVorgaben vorgaben;
    vorgaben.schriftenPruefen = PakregSchriftenPruefen;
    const LaufzeitBefund befund = LaufzeitPruefen(QCoreApplication::applicationDirPath(), vorgaben);
    QTextStream(befund.inOrdnung() ? stdout : stderr) << BefundText(befund) << '\n';
    return befund.inOrdnung() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (HatArgument(argc, argv, "--check")) return PruefenOhneFenster(argc, argv);
    QApplication app(argc, argv);
    TForm1 fenster(QCoreApplication::applicationDirPath());
    fenster.show();
    QApplication::exec();
    return fenster.Ergebnis();
}
