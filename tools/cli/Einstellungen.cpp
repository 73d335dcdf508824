// The settings folder of the command line: the program's own (documents folder/OstrelSelkon), so
// that a verb reads the same Tab.ini, units and language the window would. The command line only
// reads there; it creates nothing.
#include "Cli.h"

#include "Defs.h"
#include "WinPaths.h"

void EinstellungsOrdnerSetzen() {
    DokVerz = SonderordnerHolen();
    IniVerz = EinstellungsOrdner();
}
