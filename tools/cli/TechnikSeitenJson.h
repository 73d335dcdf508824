// `technik --pages` and `--tender FILE`: the descriptive pages of the technical-data window and
// its tender text for the refreshed window state.
#pragma once

#include <QJsonObject>
#include <QString>

class TDataModule1;
struct TTechnikFenster;

// The pages as the window shows them: "tabs" (name, caption, visible), the grids "StringGrid1" and
// "StringGrid2" ({"rows": [[cells]]}, visible columns), "memos" by page name, "Image1" and "Image2"
// ({"file": path inside the installation folder or null, "visible"}) and "BRichEdit1" ({"text"}).
// Sets the visibility of the picture pages in `f` as the window does.
QJsonObject TechnikSeitenJson(TDataModule1& dm, TTechnikFenster& f);

// Writes the tender text as the window's "Zu Word" writes it; throws SelkonError when it cannot.
void TechnikAusschreibungSchreiben(TDataModule1& dm, const TTechnikFenster& f, const QString& pfad);
