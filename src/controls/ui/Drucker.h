// The program's printer: the one the user chose under "Druckerauswahl". Every print path (the
// result list, the data sheet) prints on it, so the choice holds for the whole run. It belongs to
// the application object and goes with it.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

// The printer; on first use the system's default printer, A4.
QPrinter& ProgrammDrucker();

// The print dialog on the program's printer: the user chooses the printer and its settings. True
// when the user confirmed (the printer then holds the choice), false when cancelled.
bool DruckerAuswaehlen(QWidget* parent, const QString& titel = QString());
