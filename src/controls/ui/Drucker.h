// The program's printer: the one the user chose under "Druckerauswahl". Every print path (the
// result list, the data sheet) prints on it, so the choice holds for the whole run. It belongs to
// the application object and goes with it. Reports (Bericht.h) are printed and previewed on it.
#pragma once

#include "Bericht.h"

#include <QString>
#include <functional>
#include <vector>

class QPrinter;
class QWidget;

// The printer; on first use the system's default printer, A4.
QPrinter& ProgrammDrucker();

// The print dialog on the program's printer: the user chooses the printer and its settings. True
// when the user confirmed (the printer then holds the choice), false when cancelled.
bool DruckerAuswaehlen(QWidget* parent, const QString& titel = QString());

// The pages of a report for a paper height in mm.
using TBerichtVorbereiten = std::function<std::vector<TBerichtSeite>(double seitenHoehe)>;

// Prints a report on a printer: its whole paper is the page, the report places its bands in its
// own margins on it.
void BerichtDrucken(QPrinter& drucker, const QString& titel, const TBerichtVorbereiten& vorbereiten,
                    const TBerichtRaender& raender);

// The print preview of a report on the program's printer (pages, zoom, page set-up, printing) with
// one more tool button, `pdfText`, that runs `pdf` with the preview as the parent of its dialogs.
// The dialog's object name is `name`; its button's is "PdfSpeichern".
void BerichtVorschau(QWidget* parent, const QString& name, const QString& titel, const QString& pdfText,
                     const TBerichtVorbereiten& vorbereiten, const TBerichtRaender& raender,
                     const std::function<void(QWidget* vorschau)>& pdf);
