// `technik --pages` and `--tender FILE`: the descriptive pages of the technical-data window and
// its tender text for the refreshed window state.
#pragma once

#include <QJsonObject>
#include <QString>

class TDataModule1;
class TEinheiten;
struct TTechnikFenster;

// The pages as the window shows them: "tabs" (name, caption, visible), the grids "StringGrid1" and
// "StringGrid2" ({"rows": [[cells]]}, visible columns), "memos" by page name, "Image1" and "Image2"
// ({"file": path inside the installation folder or null, "visible"}), "BRichEdit1" ({"text"}) and
// the envelope diagram "OChart1" as drawn ({"x": [min, max], "y": [min, max], "cross": [t0, tc] or
// null}, evaporating by condensing temperature in the display unit; null without an envelope).
// Sets the visibility of the picture pages in `f` as the window does.
QJsonObject TechnikSeitenJson(TDataModule1& dm, const TEinheiten& einheiten, TTechnikFenster& f);

// Writes the tender text as the window's "Zu Word" writes it; throws SelkonError when it cannot.
void TechnikAusschreibungSchreiben(TDataModule1& dm, const TTechnikFenster& f, const QString& pfad);
