// An article as the lists hand it on: the result list and the product browser to the technical-data
// window, the command line to its sessions.
#pragma once

#include <QString>

struct TArtikelTyp {
    QString Typ;       // the designation as the list shows it
    int ArtikelID = 0; // "ID" of TBArtikel
};
