// The installation check of Pakreg: is the SQLite library that the table files need present and
// recent enough, is every table file the program opens there and does it hold its table with the
// fields the program reads, is a replacement of the tables pending or its journal damaged, and are
// there fonts for the program's texts? The check only reads: it neither writes nor locks a file,
// and it needs no window.
#pragma once

#include <QString>
#include <functional>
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
    // The font check (it needs a GUI application): the message naming what is missing, empty when
    // the fonts are there. Not set: fonts are not checked.
    std::function<QString()> schriftenPruefen;
};

enum class LaufzeitZustand {
    InOrdnung,
    LaufzeitFehlt,      // the library cannot be loaded, or it lacks a function the check needs
    LaufzeitZuAlt,      // older than the minimum
    OrdnerFehlt,        // no Daten folder in the program folder
    KeineTabellen,      // a Daten folder without table files
    TabellenFehlerhaft, // at least one table file is missing or could not be read
    Unvollstaendig,     // the tables are fine, but the journal or the fonts are not
};

enum class JournalZustand {
    Keins,
    Offen,       // a replacement of the tables has not ended; the next opening puts the old ones back
    Beschaedigt, // the journal cannot be read: the program does not open its tables
};

struct TabellenBefund {
    enum class Art {
        NichtLesbar,    // the file cannot be opened (permissions, I/O)
        KeineDatenbank, // the file is no SQLite database
        Beschaedigt,    // the integrity check found faults, or reading failed on a malformed page
        OhneTabelle,    // a database, but without the table the program reads from it
        Fehlt,          // the file is not there
        KeineDatei,     // a folder or something else that is not a file stands in its place
        FelderFehlen,   // the table lacks fields the program reads (detail: their names)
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
    int tabellen = 0;       // table files the program opens
    int gelesen = 0;        // of them read without a fault
    std::vector<TabellenBefund> fehler;
    JournalZustand journal = JournalZustand::Keins;
    QString schriften; // what the font check found missing; empty when nothing

    bool inOrdnung() const { return zustand == LaufzeitZustand::InOrdnung; }
};

// Checks the runtime, the table files the program opens from Daten of the program folder progVerz,
// the journal of the table switch there, and (when asked) the fonts.
LaufzeitBefund LaufzeitPruefen(const QString& progVerz, const LaufzeitVorgaben& vorgaben = {});

// The outcome in the current interface language, several lines: what was found, what is wrong and
// what the user can do about it.
QString BefundText(const LaufzeitBefund& befund);

// The distribution package that provides the runtime.
QString LaufzeitPaket();

// "3.40.1" for 3040001.
QString SqliteVersionText(int nummer);
