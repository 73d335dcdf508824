// The technical-data window's state without a window, as `technik` and `datasheet` open it from
// their options: the article handed over as the result list (or, with --from-browser, the product
// browser) hands it over, the given field values typed in, the window's refresh run.
#pragma once

#include "Cli.h"
#include "DM.h"
#include "Einheiten.h"
#include "ILKStoffNeu.h"
#include "TechnikSeite.h"

#include <QTranslator>
#include <memory>

struct TechnikLauf {
    QTranslator uebersetzer; // the language of --language, installed while the run lasts
    TEinheiten e;            // the display units of --display-units
    std::unique_ptr<TDataModule1> dm;
    std::unique_ptr<TStoff> stoff;
    TTechnikFenster f;
};

// Opens the window's state from the options --article, --refrigerant, --t0, --tc, --tle, --tsuc,
// --subcool, --superheat, --hz, --hz2, --speed, --slow-winding, --from-browser, --language and
// --display-units. Throws SelkonError (naming the verb) for missing or wrong options.
std::unique_ptr<TechnikLauf> TechnikOeffnen(const CliArgs& a, const QString& verb);

// The flags of those options.
QStringList TechnikFlags();
