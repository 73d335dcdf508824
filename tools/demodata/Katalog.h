// The demo catalogue: every product family of the product tree with articles, capacity records
// fitted to a compressor model, motors, condensers, condensing units and sets, and the descriptive
// tables, as records of the 24 exports.
#pragma once

#include "Export.h"
#include "Modell.h"

#include <QString>
#include <vector>

namespace demodaten {

struct DemoOptionen {
    int scale = 1;      // copies of the article range (with new IDs) for benchmarks
    bool klein = false; // the first articles of every family only (quick installations for tests)
};

// One capacity record with what it was made from.
struct Leistungsdaten {
    int id = 0;
    int artikel = 0;
    QString kaeltemittel;
    Bewertung bewertung;
    Verdichtermodell modell;
    Polygon blau, strich, rot; // strich empty: the record's dashed polygon is all 0
    Polynom q, p;
    double fehlerQ = 0, fehlerP = 0; // largest relative deviation of the fit from the model
};

// One condensing unit: unit article, its compressor (base article) and its condenser.
struct Aggregatdaten {
    int artikel = 0, basis = 0, kondensator = 0;
    QString bezeichnung;
};
struct Kondensatordaten {
    int id = 0;
    QString kaeltemittel;
    double k[4] = {0, 0, 0, 0};
};

// A picture the installation needs (drawn by the picture generator).
struct Bildauftrag {
    enum Art { Foto, Masszeichnung, Gruppe, GruppeKlein, Start, Logo } art;
    QString datei;   // file name in Pics
    QString titel;   // designation or caption drawn into it
    QString familie; // series letters that choose the drawing ("QN", "J", "W", "VQM" ...)
    int variante = 0;
};

struct Katalog {
    Tabellen tabellen;
    std::vector<Leistungsdaten> leistung; // of the first copy
    std::vector<Aggregatdaten> aggregate;
    std::vector<Kondensatordaten> kondensatoren;
    std::vector<Bildauftrag> bilder;
    std::vector<int> baumGruppen;           // product groups of the product tree
    int artikel = 0;                        // articles of the first copy
    QString schlechtesterQ, schlechtesterP; // records with the largest fit deviations
    double maxFehlerQ = 0, maxFehlerP = 0;
    double maxPruefFehlerQ = 0, maxPruefFehlerP = 0; // between the fit points
    int balancePunkte = 0, balanceAusserhalb = 0;
};

// Builds the catalogue; `zustaende` supplies the refrigerant states (and counts the property
// calls). Throws SelkonError when the property service fails on a point of an envelope.
Katalog KatalogErstellen(const DemoOptionen& o, Zustaende& zustaende);

// The refrigerant designations of the refrigerant table with their IDs.
const std::vector<std::pair<int, QString>>& KaeltemittelListe();
int KaeltemittelID(const QString& ashrae);

// Heat the unit's compressor rejects to the condenser at (t0, tc): capacity plus the part of the
// power input that leaves through the refrigerant (80 % for air-cooled motors).
double Waermeabgabe(const Leistungsdaten& l, bool luftgekuehlt, double t0, double tc);
// Condensing temperature where compressor and condenser balance (Newton iteration as the
// program runs it); NaN when it does not converge.
double Gleichgewicht(const Leistungsdaten& l, bool luftgekuehlt, const Kondensatordaten& k, double t0,
                     double tle);

} // namespace demodaten
