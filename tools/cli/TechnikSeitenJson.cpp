/*
 * Collects the descriptive pages of an article into one JSON object and writes the tender text to
 * a file. TechnikSeitenJson fetches the data by the article ID in the window state and the global
 * SprachCode, and shapes it with Raster, Bild and Diagramm. It also changes that state: the
 * picture pages get their visibility first, and the list of tabs reads it back afterwards. Picture
 * errors are reported and the run goes on, whereas a tender text that cannot be written ends in a
 * SelkonError.
 */
#include "TechnikSeitenJson.h"

#include "Ausschreibung.h"
#include "Beschreibung.h"
#include "Cli.h"
#include "Defs.h"
#include "EinsatzChart.h"
#include "Einsatzdiagramm.h"
#include "OCHART.h"
#include "TechnikSeite.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>

namespace {

QJsonObject Raster(const std::vector<QStringList>& zeilen) {
    QJsonArray rows;
    for (const QStringList& z : zeilen)
        rows.append(QJsonArray::fromStringList(z));
    return QJsonObject{{QStringLiteral("rows"), rows}};
}

// The path is given relative to the program folder, so the output does not depend on where that
// folder lies; an empty path becomes null.
QJsonObject Bild(const QString& pfad, bool sichtbar) {
    const QJsonValue datei =
        pfad.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(QDir(ProgVerz).relativeFilePath(pfad));
    return QJsonObject{{QStringLiteral("file"), datei}, {QStringLiteral("visible"), sichtbar}};
}

// The envelope diagram as drawn: its axes and the cross, in the display temperature unit.
QJsonValue Diagramm(TDataModule1& dm, const TEinheiten& einheiten, const TTechnikFenster& f) {
    TOChart chart(kDiagrammBreite, kDiagrammHoehe);
    // Without a diagram the whole value is null, not an object with empty axes.
    if (!DiagrammLaden(dm, einheiten, f, chart)) return QJsonValue::Null;
    const auto punkt = DiagrammPunkt(f);
    // One of these two calls has to come before the chart is asked for its cross and axes.
    if (punkt)
        EinsatzPunktFarbe(chart, punkt->first, punkt->second);
    else
        chart.Draw();
    // Null when the state yields no point or the chart reports no probed cross.
    const QJsonValue kreuz = punkt && chart.KreuzGeprobt()
                                 ? QJsonValue(QJsonArray{chart.CrossX(2, 1), chart.CrossY(2, 1)})
                                 : QJsonValue(QJsonValue::Null);
    return QJsonObject{{QStringLiteral("x"), QJsonArray{chart.XMin(), chart.XMax()}},
                       {QStringLiteral("y"), QJsonArray{chart.YMin(), chart.YMax()}},
                       {QStringLiteral("cross"), kreuz}};
}

} // namespace

QJsonObject TechnikSeitenJson(TDataModule1& dm, const TEinheiten& einheiten, TTechnikFenster& f) {
    QJsonObject aus;
    aus.insert(QStringLiteral("OChart1"), Diagramm(dm, einheiten, f));
    const int id = f.AktArtikelID;
    const TTechnDaten daten = TechnDatenHolen(dm, id, SprachCode);
    std::vector<QStringList> werte;
    for (const TTechnWert& w : daten.zeilen)
        werte.push_back({w.beschreibung, w.wert});
    // An article without data still gives one row of two empty cells, [["", ""]], so "rows" is not
    // empty here.
    if (werte.empty()) werte.push_back({QString(), QString()});
    aus.insert(QStringLiteral("StringGrid1"), Raster(werte));

    const TMasse masse = MasseHolen(dm, id, SprachCode);
    aus.insert(QStringLiteral("StringGrid2"), Raster(masse.anschluesse));
    QString fotoFehler;
    const QString foto = BildHolen(dm, id, &fotoFehler);
    // A picture that cannot be decoded counts as missing, as in the window, and is named once.
    for (const QString& fehler : {masse.fehler, fotoFehler})
        if (!fehler.isEmpty()) Fehlerausgabe(fehler);
    // Has to happen before the loop over the tabs, which copies `sichtbar` into "visible"; later
    // it would report the old state.
    f.F(QStringLiteral("TabSheet4")).sichtbar = !masse.zeichnung.isEmpty();
    f.F(QStringLiteral("TabSheet1")).sichtbar = !foto.isEmpty();
    aus.insert(QStringLiteral("Image1"), Bild(masse.zeichnung, !masse.zeichnung.isEmpty()));
    aus.insert(QStringLiteral("Image2"), Bild(foto, !foto.isEmpty()));

    QJsonObject memos;
    QStringList noten;
    for (const TFussnotenText& n : daten.fussnoten)
        noten << n.text;
    memos.insert(QStringLiteral("TabSheet2"), QJsonArray::fromStringList(noten));
    memos.insert(QStringLiteral("TabSheet6"),
                 QJsonArray::fromStringList(LieferumfangHolen(dm, id, SprachCode)));
    memos.insert(QStringLiteral("TabSheet5"), QJsonArray::fromStringList(ZubehoerHolen(dm, id, SprachCode)));
    aus.insert(QStringLiteral("memos"), memos);

    QJsonArray tabs;
    for (const TSeitenName& s : TechnikSeitenNamen()) {
        const QString name = QLatin1String(s.name);
        // `name` stays the same in each language, while the caption is translated and falls back
        // to the source text when no translation is found.
        tabs.append(
            QJsonObject{{QStringLiteral("name"), name},
                        {QStringLiteral("caption"), QCoreApplication::translate("TFrmTechnik", s.titel)},
                        {QStringLiteral("visible"), f.F(name).sichtbar}});
    }
    aus.insert(QStringLiteral("tabs"), tabs);
    aus.insert(QStringLiteral("BRichEdit1"),
               QJsonObject{{QStringLiteral("text"), AusschreibungHolen(dm, f, SprachCode).text()}});
    return aus;
}

void TechnikAusschreibungSchreiben(TDataModule1& dm, const TTechnikFenster& f, const QString& pfad) {
    QString fehler;
    // The reason given by the writer becomes the message of the exception.
    if (!AusschreibungSchreiben(AusschreibungHolen(dm, f, SprachCode), pfad, &fehler))
        throw SelkonError(fehler);
}
