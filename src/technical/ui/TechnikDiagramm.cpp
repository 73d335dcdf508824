// The envelope diagram and the performance table of the technical-data window.
#include "Technik.h"
#include "TechnikSeiten.h"

void DiagrammSeitenAnlegen(TFrmTechnik* fenster) {
    Q_UNUSED(fenster); // the pages stay empty until their contents are built
}
