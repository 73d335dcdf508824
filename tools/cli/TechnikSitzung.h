// The technical-data window's state as `technik` opens it, for every verb that starts from there
// (`technik`, `table`).
#pragma once

#include "Cli.h"
#include "DM.h"
#include "Einheiten.h"
#include "ILKStoffNeu.h"
#include "TechnikSeite.h"

#include <QTranslator>

// The language (--language) and display units (--display-units C,P,T) of the options, the tables
// and the property service of the program folder, and the article (--article, --refrigerant)
// handed over as the result list or, with --from-browser, the product browser hands it over. The
// given field values (--t0, --tc, --tle, --tsuc, --subcool, --superheat, --hz, --hz2, --speed) are
// typed in as a user would, the window's limits apply, --slow-winding switches a pole-changing
// motor to its slow winding, and the refresh runs, the envelope diagram's notes included.
class TechnikSitzung {
    // First: the language is loaded before anything else is made.
    QTranslator uebersetzer_;

public:
    // `verb` names the verb in the messages.
    TechnikSitzung(const CliArgs& a, const QString& verb);
    TechnikSitzung(const TechnikSitzung&) = delete;
    TechnikSitzung& operator=(const TechnikSitzung&) = delete;

    TEinheiten Anzeige;
    TDataModule1 Daten;
    TStoff Stoff;
    TTechnikFenster Fenster;
    bool StoffFehlt = false; // the property service could not be loaded (its message is out)
};
