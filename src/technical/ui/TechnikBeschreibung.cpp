// The descriptive pages of the technical-data window.
#include "Technik.h"
#include "TechnikSeiten.h"

void BeschreibungsSeitenAnlegen(TFrmTechnik* fenster) {
    Q_UNUSED(fenster); // the pages stay empty until their contents are built
}
