// The pages of the technical-data window's PageControl1. Each module builds its widgets into the
// page widgets the window made (TFrmTechnik::Seite) and fills them through the window's hooks
// (TFrmTechnik::Haken), from the window's state.
#pragma once

#include <QImage>

class TFrmTechnik;

// "Techn. Daten", "Lieferumfang", "Zubehör", "Maße und Anschlüsse", "Produktfoto",
// "Ausschreibungstexte" and the certificate logos.
void BeschreibungsSeitenAnlegen(TFrmTechnik* fenster);

// "Einsatzgrenzen" and "Tabelle Leistungsdaten".
void DiagrammSeitenAnlegen(TFrmTechnik* fenster);
// The window's envelope diagram with its operating point, drawn at `scale` times the size of the
// page's chart, for printing; a null image when the article has no data for the refrigerant.
QImage DiagrammDruckbild(TFrmTechnik* fenster, int scale = 4);
