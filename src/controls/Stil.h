// The program's look in one place: its version text, window colours, fonts, the stylesheet
// snippets of its headings, and the colour markers ("Tag") that tell the colour scheme what to
// leave alone. Core code (reports) and windows both use it.
#pragma once

#include "Version.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

// "Selkon 8.1": the program and its version, from the project's version.
QString ProgrammVersion();

// Colour markers of widgets, applied each time a window is shown (see OForm.h):
enum Farbmarke : int {
    FarbeSchema = 0,          // the scheme colours the element (labels in the title-bar colour)
    FarbeEigen = 1,           // the window gave the element its own colours
    EinheitLeistung = 3,      // unit label of a capacity: relabelled by the units dialog
    EinheitAntrieb = 4,       // unit label of a power input
    EinheitTemperatur = 5,    // "°C" / "°F"
    EinheitTempDifferenz = 6, // "K" / "R"
    FarbeFensterblau = 99,    // panels and shapes in the window colour instead of cyan blue
};

QColor FensterBlau();  // RGB(214, 227, 247), the program's window colour
QColor CyanBlau();     // RGB(0, 189, 242), headings, panels and shapes
QColor StreifenBlau(); // RGB(14, 34, 69), the dark strip at the bottom of the main window

// Font families of every window and report: Arial (or its metric twin Liberation Sans) for the Latin
// and Cyrillic scripts, then the CJK faces so that Chinese and Korean texts do not end up in the
// Japanese glyph forms of the system's fallback.
QStringList SchriftFamilien();
// A font of those families with the given pixel size (0: leave the size to the parent) and weight.
QFont OstrelSchrift(int pixel = 0, bool fett = false);

// Stylesheet of a heading label: white bold text on cyan blue; `pixel` 0 keeps the label's size,
// `rest` adds further declarations.
QString UeberschriftStil(int pixel = 0, const char* rest = "padding: 2px 4px;");
