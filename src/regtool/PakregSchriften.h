// The font part of Pakreg's check: can the fonts the program asks for draw the texts of every
// interface language? Needs a GUI application (offscreen is enough).
#pragma once

#include <QString>

// Empty when every language's sample has glyphs; otherwise the message naming the scripts, fonts
// and packages that are missing.
QString PakregSchriftenPruefen();
