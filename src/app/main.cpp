// The program: start-up in the order the windows rely on, the message loop, and closing.
#include "Browser.h"
#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "FensterVerbund.h"
#include "ILKStoffNeu.h"
#include "SelkonApp.h"
#include "Start.h"
#include "Suche.h"
#include "Technik.h"
#include "TechnikSeite.h"

#include "Version.h"
#include "WinPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

const char* const kGebrauch =
    "usage: selkon [--prog DIR] [Qt options such as -platform NAME]\n"
    "       selkon --help | --version\n"
    "\n"
    "Starts the Selkon selection program. DIR is the program folder (default: the folder\n"
    "the program lies in).\n";

// The folder of the executable itself, its links resolved: a link in the PATH, a menu entry or a
// file manager may start the program from any folder.
QString EigenerOrdner(const char* argv0) {
    const QString datei = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!datei.isEmpty()) return QFileInfo(datei).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(argv0)).canonicalPath();
}

struct Aufruf {
    std::optional<QString> prog;
    std::optional<int> ende; // the program ends at once with this status
};

// Our own options are taken out of argv; Qt's (a single dash) stay for the application object,
// which refuses nothing, so anything else is refused here, before a display is needed.
Aufruf ArgumenteLesen(int& argc, char** argv) {
    Aufruf a;
    std::vector<char*> rest = {argv[0]};
    auto fehler = [&](const char* was, const char* arg) {
        std::fprintf(stderr, "selkon: %s %s\n%s", was, arg, kGebrauch);
        a.ende = 2;
    };
    for (int i = 1; i < argc && !a.ende; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(kGebrauch, stdout);
            a.ende = 0;
        } else if (std::strcmp(arg, "--version") == 0) {
            std::puts("selkon (Selkon) " SELKON_VERSION);
            a.ende = 0;
        } else if (std::strcmp(arg, "--prog") == 0 || std::strncmp(arg, "--prog=", 7) == 0) {
            const char* wert = arg[6] == '=' ? arg + 7 : i + 1 < argc ? argv[++i] : nullptr;
            if (a.prog)
                fehler("option given twice:", "--prog");
            else if (!wert || !*wert)
                fehler("option needs a folder:", "--prog");
            else
                a.prog = QString::fromLocal8Bit(wert);
        } else if (arg[0] == '-' && arg[1] != '-' && arg[1] != 0) {
            rest.push_back(argv[i]); // an option of Qt's; its value follows as it stands
            if (i + 1 < argc && argv[i + 1][0] != '-') rest.push_back(argv[++i]);
        } else {
            fehler("unknown argument", arg);
        }
    }
    for (std::size_t i = 0; i < rest.size(); ++i)
        argv[i] = rest[i];
    argc = static_cast<int>(rest.size());
    argv[argc] = nullptr;
    return a;
}

} // namespace

int main(int argc, char** argv) {
    const Aufruf aufruf = ArgumenteLesen(argc, argv);
    if (aufruf.ende) return *aufruf.ende;
    // The data module: the program folder is the folder the program lies in, or the one --prog
    // names. Its start tables are read on a second core while the application connects to the
    // display and the main window is built (which only keeps the data module for later); the data
    // module refuses to open any other table until they are read. Its table files are named by
    // absolute paths, so the main window may change the working directory meanwhile.
    ProgVerz = QDir(aufruf.prog.value_or(EigenerOrdner(argv[0]))).absolutePath();
    auto dm = std::make_unique<TDataModule1>(ProgVerz);
    // Qt's default locale must be set before a second thread starts: the saved language's number
    // locale is set now, and the main window, which sets the same language, leaves it as it is.
    ZahlenLocaleSetzen(SprachLocale(GespeicherteSprache(EinstellungsOrdner()).nummer));
    dm->StartTabellenImHintergrund();

    TSelkonApp app(argc, argv);

    // Main window: folders, installed files, language.
    TFrmMenue menue(dm.get());

    QString tabellenFehler;
    try {
        dm->StartTabellenAbwarten();
    } catch (const SelkonError& e) {
        tabellenFehler = e.message(); // shown below unless the rebuild mends it
    }

    // The property service: after the library and fluid files have been copied. Where the settings
    // folder could not take the copies, the installed ones are used.
    const QString kopie = DateiSuchen(DllVerz, QStringLiteral("aserep32.so"));
    const bool kopiert = QFileInfo(kopie).isFile();
    auto stoff =
        std::make_unique<TStoff>(kopiert ? kopie : DateiSuchen(ProgVerz, QStringLiteral("ASEREP32.so")),
                                 DateiSuchen(kopiert ? IniVerz : ProgVerz, QStringLiteral("REFLIBS")),
                                 [](const QString& m) { FehlerZeigen(m); });

    // The search page: its creation runs the data-state check (rebuilding the tables when the
    // exports are of a later day) and builds the condensing-unit tables. It lives in the main
    // window's search area.
    TFrmSuche* suche = SucheEinsetzen(&menue, dm.get(), stoff.get());
    // A result or a browser article opens the technical-data window in the search area.
    TechnikFensterVerbinden(&menue, suche, dm.get(), stoff.get());
    if (suche->TabellenNeuAufgebaut()) tabellenFehler.clear(); // the rebuild mended the tables
    if (tabellenFehler.isEmpty()) tabellenFehler = suche->StartFehler();
    if (!tabellenFehler.isEmpty()) FehlerZeigen(tabellenFehler);

    menue.show();
    const int rc = app.exec();
    // Windows still there (closed but not yet deleted) go before the services they use.
    for (TFrmTechnik* f : TechnikFensterAlle(&menue))
        delete f;
    stoff.reset(); // the property service goes last
    return rc;
}
