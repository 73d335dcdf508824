// The program: start-up in the order the windows rely on, the message loop, and closing.
#include "Browser.h"
#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "ILKStoffNeu.h"
#include "SelkonApp.h"
#include "Start.h"
#include "Suche.h"
#include "Technik.h"
#include "TechnikSeite.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <future>
#include <memory>

int main(int argc, char** argv) {
    // The data module: the program folder is the working directory at start. Its start tables
    // are read on a second core while the application connects to the display and the main window
    // is built (which only keeps the data module for later); nothing touches the data module
    // until they are read. Its table files are named by absolute paths, so the main window may
    // change the working directory meanwhile.
    ProgVerz = QDir::currentPath();
    auto dm = std::make_unique<TDataModule1>(ProgVerz);
    auto tabellen = std::async(std::launch::async, [&dm] { dm->StartTabellenOeffnen(); });

    TSelkonApp app(argc, argv);

    // Main window: folders, installed files, language.
    TFrmMenue menue(dm.get());

    QString tabellenFehler;
    try {
        tabellen.get();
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
    auto* suche = new TFrmSuche(dm.get(), stoff.get(), &menue);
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
