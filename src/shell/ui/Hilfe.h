// The help viewer: one HTML page per topic and language, ProgVerz/help/<code>/<topic>.html.
#pragma once

#include <QString>

class QTextBrowser;
class QWidget;

// The file of a help topic in the current language (German when the language has none).
QString HilfeDatei(int kontext);
// Shows the topic in the program's help window (one window, reused).
void HilfeZeigen(int kontext);
// That window while it is open (object name "Hilfe"), else nullptr.
QTextBrowser* HilfeFenster();
// The help topic of a widget: its own "HelpContext" property or its nearest parent's.
int HilfeKontext(const QWidget* w);
