// datasheet: the data sheet of one article at one operating point, as the customer-data form's
// "PDF erstellen" writes it, without a window. The technical-data window's state is opened as
// `technik` opens it; the letter comes from the form's files in a folder, or stays empty.
#include "Cli.h"

#include "Datenblatt.h"
#include "DatenblattQuelle.h"
#include "Defs.h"
#include "Einsatzdiagramm.h"
#include "Einsatzgrenzen.h"
#include "KundenDateien.h"
#include "Leistungstabelle.h"
#include "TechnikRechnen.h"
#include "TechnikSitzung.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

// "--sections 1,4,8": the sections to print; all when not given.
std::array<bool, kDatenblattAbschnitte> Abschnitte(const std::optional<QString>& liste) {
    std::array<bool, kDatenblattAbschnitte> a{};
    if (!liste) {
        a.fill(true);
        return a;
    }
    for (const QString& teil : liste->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int nr = teil.trimmed().toInt(&ok);
        if (!ok || nr < 1 || nr > kDatenblattAbschnitte)
            throw SelkonError(QStringLiteral("--sections: '%1' is not a section number 1..%2")
                                  .arg(teil)
                                  .arg(kDatenblattAbschnitte));
        a[static_cast<std::size_t>(nr - 1)] = true;
    }
    if (std::none_of(a.begin(), a.end(), [](bool b) { return b; }))
        throw SelkonError(QStringLiteral("--sections: no section given"));
    return a;
}

// The envelope diagram and the performance table as the window's pages give them to the sheet:
// the diagram at four times its size with its legend rows, the table over the ranges of Tab.ini
// after the refresh has fitted them to the envelope.
void DiagrammUndTabelle(TechnikSitzung& s, TDatenblattQuelle& q) {
    TDataModule1& dm = s.Daten;
    const TTechnikFenster& f = s.Fenster;
    q.diagramm.bild = DiagrammDruckbild(dm, s.Anzeige, f);
    const auto legenden = LegendenHolen(dm, SprachCode);
    const QColor farben[3] = {QColor(0x9D, 0xB9, 0xEB), QColor(0xBD, 0xD8, 0xF4), QColor(0xDC, 0xF4, 0xFA)};
    for (std::size_t i = 0; i < 3; ++i)
        q.diagramm.legende.push_back({legenden[i] ? LegendeOhneSterne(*legenden[i]) : QString(), farben[i]});
    TTabellenBereiche bereiche = TabIniLesen(IniVerz);
    try {
        PunktPositionieren(dm, f.AktArtikelID, f.F("KMListbox").text);
        BereicheZuruecksetzen(bereiche, EnvelopeBounds(dm), s.Anzeige);
        q.tabelle.zellen = LeistungstabelleRechnen(dm, s.Stoff, s.Anzeige, f, bereiche).Zellen;
    } catch (const SelkonError&) {
        q.tabelle.zellen.clear(); // no envelope for the refrigerant: no table, as on the page
    }
}

} // namespace

int VerbDatasheet(const CliArgs& a) {
    const auto pdf = a.option(QStringLiteral("pdf"));
    if (!pdf) throw SelkonError(QStringLiteral("datasheet needs --pdf FILE"));
    TBrief brief;
    brief.abschnitte = Abschnitte(a.option(QStringLiteral("sections")));
    brief.kompakt = a.flag(QStringLiteral("compact"));
    const auto brieffach = a.option(QStringLiteral("letter"));
    if (brieffach && !QFileInfo(*brieffach).isDir())
        throw SelkonError(QStringLiteral("--letter: '%1' is not a folder").arg(*brieffach));
    // The letter files, read before the tables are opened: a file that cannot be used ends the
    // command at once.
    if (brieffach)
        if (const QStringList fehler = BriefLesen(*brieffach, brief); !fehler.isEmpty())
            throw SelkonError(fehler.join(QLatin1Char('\n')));

    TechnikSitzung s(a, QStringLiteral("datasheet"));
    if (s.StoffFehlt) return 1;
    TDataModule1& dm = s.Daten;
    const TTechnikFenster& f = s.Fenster;
    if (!f.Gueltig)
        throw SelkonError(QStringLiteral("the operating point cannot be computed: %1").arg(f.Meldung));

    // The letter as the form fills it on its first showing: today's date.
    brief.datum = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    brief.seite = QCoreApplication::translate("TFrmKunde", "Seite");

    const TBeschreibungsModelle modelle = BeschreibungsModelleHolen(dm, f.AktArtikelID, SprachCode);
    // A picture that cannot be decoded is left out like a missing one, and the user is told which.
    for (const QString& meldung : modelle.bildFehler)
        Fehlerausgabe(meldung);
    TDatenblattQuelle q = DatenblattQuelleBauen(dm, f, modelle, SprachCode);
    DiagrammUndTabelle(s, q);
    const std::vector<int> gedruckt = DatenblattGedruckt(q, brief);
    if (gedruckt.empty()) throw SelkonError(DatenblattOhneAbschnitt());
    QString fehler;
    if (!DatenblattPdf(*pdf, q, brief, &fehler)) throw SelkonError(fehler);

    QStringList nummern;
    for (int nr : gedruckt)
        nummern << QString::number(nr);
    Ausgabe(QStringLiteral("%1: %2 pages, sections %3")
                .arg(QDir::toNativeSeparators(*pdf))
                .arg(DatenblattSeiten(q, brief).size())
                .arg(nummern.join(QLatin1Char(','))));
    return 0;
}
