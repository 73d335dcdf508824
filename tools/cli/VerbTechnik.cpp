// technik: the technical-data window's upper part without a window. The article is handed over as
// the result list (or, with --from-browser, the product browser) hands it over, the given field
// values are typed in, the window's refresh runs, and every named control is printed as shown.
#include "Cli.h"

#include "Defs.h"
#include "TechnikSeitenJson.h"
#include "TechnikSitzung.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject Feld(const TFeld& f) {
    return QJsonObject{{QStringLiteral("text"), f.text}, {QStringLiteral("visible"), f.sichtbar}};
}

} // namespace

int VerbTechnik(const CliArgs& a) {
    TechnikSitzung s(a, QStringLiteral("technik"));
    if (s.StoffFehlt) return 1;
    TTechnikFenster& f = s.Fenster;

    QJsonObject aus;
    for (const auto& [name, feld] : f.Felder) {
        if (HinweisNamen().contains(name)) continue;
        aus.insert(name, Feld(feld));
    }
    QJsonObject combo = Feld(f.F("ComboBox1"));
    combo.insert(QStringLiteral("items"), QJsonArray::fromStringList(f.Items));
    aus.insert(QStringLiteral("ComboBox1"), combo);
    QJsonObject km = Feld(f.F("KMListbox"));
    km.insert(QStringLiteral("items"), QJsonArray::fromStringList(f.Kaeltemittelliste));
    aus.insert(QStringLiteral("KMListbox"), km);
    QJsonArray hinweise;
    for (const QString& h : f.Hinweise())
        if (h != QLatin1String("Button1"))
            hinweise.append(QCoreApplication::translate("TFrmHinweise", HinweisText(h)));
    aus.insert(QStringLiteral("Hinweise"), hinweise);
    if (a.flag(QStringLiteral("pages"))) {
        const QJsonObject seiten = TechnikSeitenJson(s.Daten, s.Anzeige, f);
        for (auto it = seiten.begin(); it != seiten.end(); ++it)
            aus.insert(it.key(), it.value());
    }
    // A point that cannot be computed has no values to offer: an existing file stays as it was.
    if (const auto datei = a.option(QStringLiteral("tender"))) {
        if (f.Gueltig)
            TechnikAusschreibungSchreiben(s.Daten, f, *datei);
        else
            Fehlerausgabe(QStringLiteral("%1 is not written: the operating point cannot be computed")
                              .arg(QDir::toNativeSeparators(*datei)));
    }
    aus.insert(QStringLiteral("valid"), f.Gueltig);
    if (!f.Gueltig) aus.insert(QStringLiteral("message"), f.Meldung);
    Ausgabe(QString::fromUtf8(QJsonDocument(aus).toJson(
        a.flag(QStringLiteral("json")) ? QJsonDocument::Compact : QJsonDocument::Indented)));
    return f.Gueltig ? 0 : 1;
}
