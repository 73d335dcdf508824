// The help viewer: one HTML page per topic and language, ProgVerz/help/<code>/<topic>.html.
#pragma once

#include <QString>

class QTextBrowser;
class QWidget;

// The file of a help topic in the current language (German when the language has none).
QString HilfeDatei(int kontext);
// Shows the topic in the program's help window (one window, reused). The window belongs to the
// main window (the outermost window of `von`, else the program's main window): it opens centred on
// it and goes with it. While a modal window is open it belongs to that one instead, which would
// otherwise block it.
void HilfeZeigen(int kontext, QWidget* von = nullptr);
// That window while it is open (object name "Hilfe"), else nullptr.
QTextBrowser* HilfeFenster();
// The help topic of a widget: its own "HelpContext" property or its nearest parent's.
int HilfeKontext(const QWidget* w);
