// The runtime check of Pakreg: is the SQLite library that the table files need present and recent
// enough, and can it read every table file of the installation? The check only reads: it neither
// writes nor locks a file, and it needs no window.
#pragma once

#include <QString>
#include <vector>

// What the check loads and expects. The defaults are those of the program; tests name another
// library or a higher minimum to reach the failure paths.
struct LaufzeitVorgaben {
    // Loaded as lib<name>.so.<major>, the name the dynamic loader resolves for the program.
    QString bibliothek = QStringLiteral("sqlite3");
    int hauptversion = 0;
    // The lowest runtime version accepted (SQLite's number form, 3.40.1 = 3040001); 0 means the
    // version of the SQLite headers the program was built against.
    int mindestVersion = 0;
};

enum class LaufzeitZustand {
    InOrdnung,
    LaufzeitFehlt,      // the library cannot be loaded, or it lacks a function the check needs
    LaufzeitZuAlt,      // older than the minimum
    OrdnerFehlt,        // no Daten folder in the program folder
    KeineTabellen,      // a Daten folder without table files
    TabellenFehlerhaft, // at least one table file could not be read
};

struct TabellenBefund {
    enum class Art {
        NichtLesbar,    // the file cannot be opened (permissions, I/O)
        KeineDatenbank, // the file is no SQLite database
        Beschaedigt,    // the integrity check found faults, or reading failed on a malformed page
        OhneTabelle,    // a database, but without the table the program reads from it
    };
    QString datei; // file name inside the Daten folder
    Art art = Art::NichtLesbar;
    QString detail; // SQLite's own words (English)
};

struct LaufzeitBefund {
    LaufzeitZustand zustand = LaufzeitZustand::LaufzeitFehlt;
    QString version;        // the runtime's version text ("3.40.1"); empty when it was not loaded
    QString mindestVersion; // the minimum as text
    QString detail;         // why the runtime could not be loaded
    QString datenOrdner;    // the folder that was read
    int tabellen = 0;       // table files found
    int gelesen = 0;        // of them read without a fault
    std::vector<TabellenBefund> fehler;

    bool inOrdnung() const { return zustand == LaufzeitZustand::InOrdnung; }
};

// Checks the runtime and every Daten/*.cds of the program folder progVerz.
LaufzeitBefund LaufzeitPruefen(const QString& progVerz, const LaufzeitVorgaben& vorgaben = {});

// The outcome in the current interface language, several lines: what was found, what is wrong and
// what the user can do about it.
QString BefundText(const LaufzeitBefund& befund);

// The distribution package that provides the runtime.
QString LaufzeitPaket();

// "3.40.1" for 3040001.
QString SqliteVersionText(int nummer);
