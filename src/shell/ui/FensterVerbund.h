// How the main window joins the windows of the program: the search page in its search area, the
// technical-data windows docked there or floating beside it, and what each window asks for (back
// to the browser, the units, the data sheet). The windows themselves know none of each other; this
// is the one place that does.
#pragma once

class TDataModule1;
class TFrmMenue;
class TFrmSuche;
class TFrmTechnik;
class TStoff;
struct TTechnikAufruf;

// The search page in the main window's search area: its data-state check shows the progress
// window over the main window, its back button returns to the browser, and it follows the units
// the user commits.
TFrmSuche* SucheEinsetzen(TFrmMenue* menue, TDataModule1* dm, TStoff* stoff);

// Opens a hand-over of the result list or of the product browser: in the window docked in the main window's
// search area (a new one when the search page asks for it), which covers the search page until it goes.
TFrmTechnik* TechnikFensterOeffnen(TFrmMenue* menue, TFrmSuche* suche, TDataModule1* dm, TStoff* stoff,
                                   const TTechnikAufruf& aufruf);

// Connects the result list and the product browser to the technical-data windows, and the main
// window's closing to theirs.
void TechnikFensterVerbinden(TFrmMenue* menue, TFrmSuche* suche, TDataModule1* dm, TStoff* stoff);

// The data-sheet button of a technical-data window: the customer form for that window, modally; it
// goes when it closes.
void DatenblattFormular(TFrmTechnik* fenster);
// Joins a technical-data window's data-sheet button to that form.
void DatenblattVerbinden(TFrmTechnik* fenster);
