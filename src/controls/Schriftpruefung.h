// Whether the installed fonts can draw a text. A report whose characters have no glyph in any font
// would show boxes where the words should be; it is checked before anything is written, and the
// message names the script and the package that brings a font for it.
#pragma once

#include <QFont>
#include <QString>
#include <map>
#include <set>
#include <vector>

class TSchriftPruefung {
public:
    // Checks every character of `text` as `schrift` draws it, with the fonts the system falls back
    // to for characters the first family lacks. Needs a GUI application.
    void Pruefen(const QString& text, const QFont& schrift);
    bool InOrdnung() const { return fehlend_.empty(); }
    // The scripts without a font, each with some of its characters, the font the program looks for
    // and the package that provides it; in the user's language. Empty when nothing is missing.
    QString Meldung() const;

private:
    struct Luecke {
        QString beispiele; // up to eight characters of the script
    };
    std::map<QString, bool> bekannt_; // font key + character → has a glyph
    std::map<int, Luecke> fehlend_;   // by QChar::Script
    std::set<char32_t> gemeldet_;
};

// The package that provides a font for characters of this script (QChar::Script), and the font the
// program asks for there.
QString SchriftPaket(int script);
QString SchriftName(int script);
