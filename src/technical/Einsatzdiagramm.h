// The envelope diagram of the technical-data window without a window: the envelope of the shown
// article and refrigerant on the chart, the operating point as its cross, the notes that the colour
// under the cross decides, and the legends of the envelope lines.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <optional>

class TDataModule1;
class TEinheiten;
class TOChart;
struct TTechnikFenster;

// The diagram's chart on its page; the performance table probes on a chart of the same size, so
// that its answers are the pixels of the diagram.
constexpr int kDiagrammBreite = 342;
constexpr int kDiagrammHoehe = 244;

// Positions the records on the window's data article and refrigerant and loads the envelope into
// `chart` (EinsatzgrenzenLaden, in the committed display unit). The axes then take in, 2 K from
// their ends, every point the t0 and tc fields allow (the bounds ± 5 K) and the operating point
// of the fields, so its cross is always drawn. False when the article has no data for the
// refrigerant; the chart is then left as it was.
bool DiagrammLaden(TDataModule1& dm, const TEinheiten& einheiten, const TTechnikFenster& fenster,
                   TOChart& chart);

// The operating point of the fields, in the display unit: t0 and tc, or for a condensing unit the
// balanced tc (tcle); nothing when a field is not a number.
std::optional<std::pair<double, double>> DiagrammPunkt(const TTechnikFenster& fenster);

// The drawing: DiagrammLaden, the operating point as graph 2's cross, Draw, and then the notes of
// the record from the colour under the cross (DiagrammHinweise). Without data the chart keeps its
// old content, the notes stay and the result is false.
bool DiagrammZeichnen(TDataModule1& dm, const TEinheiten& einheiten, TTechnikFenster& fenster,
                      TOChart& chart);

// The notes from the colour under the operating point (TOChart::NoColour when the chart did not
// look at it): with none of the t0 / tc notes and no "Einsatzgrenze beachten" shown yet, a point
// outside graphs 1 and 2 and their outlines shows "Einsatzgrenze beachten"; a point inside graph 1
// but outside graph 2 shows "Reduzierte Sauggastemp. und/oder Zusatzkühlung nötig." instead.
void DiagrammHinweise(TTechnikFenster& fenster, int farbe);

// The legend texts 1..3 of the current capacity record ("LegendTextID1".."3" in TBLegenden) in the
// language `sprachCode` ("Wert" for En, "Wert_<code>" otherwise); nothing where there is no legend
// record.
std::array<std::optional<QString>, 3> LegendenHolen(TDataModule1& dm, const QString& sprachCode);
// A legend as shown: each of its last two characters that is a "*" becomes a blank.
QString LegendeOhneSterne(QString text);

// The diagram drawn at `scale` times the size of the page's chart (grid, labels and lines scaled
// with it), for printing; a null image without data.
QImage DiagrammDruckbild(TDataModule1& dm, const TEinheiten& einheiten, const TTechnikFenster& fenster,
                         int scale = 4);
