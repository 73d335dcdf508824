// Writes a complete demo installation: the 24 exports in Daten, the pictures in Pics and the
// other installed files, and reports what it wrote.
#pragma once

#include "Katalog.h"

#include <QString>
#include <QStringList>

namespace demodaten {

struct DemoAuftrag {
    QString ziel;       // installation folder (ProgVerz)
    QString bibliothek; // the property library
    QString fluids;     // its fluid folder
    DemoOptionen optionen;
    bool bilder = true; // pictures need a QGuiApplication (fonts)
};

struct DemoErgebnis {
    Katalog katalog;
    QStringList protokoll; // the lines of demodata.log
};

// Throws SelkonError when the property library cannot be used or a file cannot be written.
DemoErgebnis DemoInstallationSchreiben(const DemoAuftrag& a);

// Installation settings written beside the program: maker's web site, contact page and the two
// mail addresses (the second for China), in INI form.
extern const char* const kEinstellungsDatei; // "Selkon.cfg"
// Placeholder of the uninstall helper that start-up copies into the documents folder.
extern const char* const kDeinstDatei; // "SelkonDeinst.so"

} // namespace demodaten
