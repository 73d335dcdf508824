// The snapshot of the technical-data window that the data sheet prints, built from the window's
// core state (TTechnikFenster: every control of the upper part by name, as shown) and from the
// content of its descriptive pages. The window and `selkon-cli datasheet` build it the same way;
// the envelope diagram and the performance table are added by the pages that show them.
#pragma once

#include "Beschreibung.h"
#include "Datenblatt.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class TDataModule1;
struct TTechnikFenster;

// What the descriptive pages show for the article (Beschreibung.h), in one record.
struct TBeschreibungsModelle {
    TTechnDaten technDaten;
    QStringList lieferumfang, zubehoer;
    TMasse masse;
    QString foto;    // path inside Pics/, "" when missing or not decodable
    QImage fotoBild; // the decoded photo, null with `foto`
    // One message for each picture that exists but cannot be decoded (it counts as missing).
    QStringList bildFehler;
};
TBeschreibungsModelle BeschreibungsModelleHolen(TDataModule1& dm, int artikelID, const QString& sprache);

// The caption of a label of the window by its name, in the current language; "" for a name it
// does not know. The window shows the same texts.
QString TechnikBeschriftung(const QString& name);
using TBeschriftung = std::function<QString(const QString& name)>;

// The two boxes of the operating point: each row label / value / unit as the window shows them
// (a caption from `beschriftung`, values and units from the record; a hidden row is empty).
void BetriebspunktZeilen(const TTechnikFenster& f, const TBeschriftung& beschriftung,
                         std::array<TDatenblattWert, 8>& links, std::array<TDatenblattWert, 8>& rechts);

// The note printed under the operating point for "R410A" and "R744" (any case): text resource 316
// of type 2 in the language's column ("Text_<code>", "Text" for English), through MarkupUmwandeln;
// "" for other refrigerants, a missing resource or an empty field.
QString KaeltemittelHinweis(TDataModule1& dm, const QString& kaeltemittel, const QString& sprache);

// The snapshot of the window `f` in the language `sprache` (the current translation's). Pictures
// are loaded from their files; a page whose picture is missing counts as hidden, as in the window.
// `schrift`: the font families of the window's texts. The diagram and the performance table stay
// empty (the conditions above the table are filled).
TDatenblattQuelle DatenblattQuelleBauen(TDataModule1& dm, const TTechnikFenster& f,
                                        const TBeschreibungsModelle& m, const QString& sprache,
                                        const TBeschriftung& beschriftung = TechnikBeschriftung,
                                        const QStringList& schrift = {});
