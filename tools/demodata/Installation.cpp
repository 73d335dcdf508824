/*
 * Builds the demo catalogue and writes it out as an installation folder. The property library is
 * opened first, the catalogue is computed from it, and only then are exports, pictures, texts and
 * settings written. The mapping list decides which exports exist, and the catalogue supplies their
 * records. Counts gathered on the way end up in the log, which is written last and also returned.
 * Any failure leaves through SelkonError, so a folder can be left partly written.
 */
#include "Installation.h"

#include "Bilder.h"
#include "DBErstell.h"
#include "Defs.h"
#include "ILKStoffNeu.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace demodaten {

const char* const kEinstellungsDatei = "Selkon.cfg";
const char* const kDeinstDatei = "SelkonDeinst.so";

namespace {

// Replaces the file as a whole. A short write counts as a failure, and without commit the previous
// content stays in place.
void Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.commit())
        throw SelkonError(QStringLiteral("Cannot write %1").arg(pfad));
}

// The exports carry the date of the catalogue, not of the build, so that two builds give the
// same installation. The data-state check then sees them as older than any recorded state;
// removing Stand.dat makes the first start (or "selkon-cli rebuild") build the tables anyway.
void Datieren(const QString& pfad) {
    // Must run after ExportSchreiben, whose commit puts a new file with the current time in place.
    // ReadWrite opens without truncating, which WriteOnly would do.
    QFile f(pfad);
    const QDateTime stand(QDate(2011, 3, 14), QTime(9, 30), Qt::UTC);
    if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(stand, QFileDevice::FileModificationTime))
        throw SelkonError(QStringLiteral("Cannot date %1").arg(pfad));
}

// Takes a ratio: 0.0123 becomes "1.230 %".
QString Prozent(double x) {
    return QString::number(x * 100, 'f', 3) + QStringLiteral(" %");
}

} // namespace

DemoErgebnis DemoInstallationSchreiben(const DemoAuftrag& a) {
    DemoErgebnis e;
    const QString daten = PfadVerbinden(a.ziel, QStringLiteral("Daten"));
    const QString pics = PfadVerbinden(a.ziel, QStringLiteral("Pics"));
    // mkpath also creates the target folder itself, which the files written beside Daten rely on.
    if (!QDir().mkpath(daten)) throw SelkonError(QStringLiteral("Cannot create %1").arg(daten));

    // Declared before stoff, because the callback holds a reference to it and must not outlive it.
    QStringList meldungen;
    TStoff stoff(a.bibliothek, a.fluids, [&](const QString& m) { meldungen << m; });
    if (stoff.Fehler() > 0)
        throw SelkonError(QStringLiteral("The property library %1 cannot be used: %2")
                              .arg(a.bibliothek, meldungen.join(' ')));
    Zustaende zustaende(stoff);
    // Everything is computed before Stand.dat or an export is touched, so a failing catalogue
    // leaves an existing installation's data as it was.
    e.katalog = KatalogErstellen(a.optionen, zustaende);
    const Katalog& k = e.katalog;

    // The exports, in the builder's order.
    QFile::remove(PfadVerbinden(daten, QStringLiteral("Stand.dat")));
    QStringList zaehlung;
    for (const TabellenDef& def : DBZuordnungErstellen()) {
        const auto it = k.tabellen.find(QLatin1String(def.stamm));
        static const std::vector<Satz> leer;
        // A table without records still gets an export, holding just the schema node. Its count in
        // the log is 0.
        const std::vector<Satz>& saetze = it == k.tabellen.end() ? leer : it->second;
        const QString datei = PfadVerbinden(daten, QLatin1String(def.quelle));
        ExportSchreiben(datei, def, saetze);
        Datieren(datei);
        zaehlung << QStringLiteral("  %1 %2").arg(QLatin1String(def.quelle)).arg(saetze.size());
    }

    // Pictures: the folder belongs to the generator and is written anew.
    int bilder = 0;
    // With pictures switched off, an existing picture folder is left untouched.
    if (a.bilder) {
        // Deletes the whole content of the folder, including files that were put there by hand.
        QDir(pics).removeRecursively();
        if (!QDir().mkpath(pics)) throw SelkonError(QStringLiteral("Cannot create %1").arg(pics));
        for (const Bildauftrag& b : k.bilder)
            BildZeichnen(b, pics), ++bilder;
    }

    // Group text of the open motor compressors, one file per language (UTF-8).
    for (int s = 0; s < kSprachen; ++s) {
        // Title, blank line, application, then three feature lines, all in language s.
        const QString zeile = Wort("g65")[s] + QStringLiteral("\n\n") +
                              Angabe(Wort("anwendung"), Wort("a_industrie"))[s] + QLatin1Char('\n') +
                              Wort("f_cw")[s] + QLatin1Char('\n') + Wort("f_robust")[s] + QLatin1Char('\n') +
                              Wort("f_anfrage")[s] + QLatin1Char('\n');
        Schreiben(PfadVerbinden(a.ziel, QStringLiteral("CW%1.txt").arg(QLatin1String(SprachCodeAn(s)))),
                  zeile.toUtf8());
    }
    Schreiben(
        PfadVerbinden(a.ziel, QLatin1String(kDeinstDatei)),
        "Selkon uninstall helper placeholder. The program copies this file into the documents folder.\n");
    Schreiben(PfadVerbinden(a.ziel, QLatin1String(kEinstellungsDatei)),
              "; Installation settings of Selkon: the maker's addresses used by the main window.\n"
              "[Hersteller]\n"
              "Webseite=https://www.ostrel.example/\n"
              "Kontaktseite=https://www.ostrel.example/kontakt/\n"
              "Mail=info@ostrel.example\n"
              "MailCn=china@ostrel.example\n"
              "Adresse=Ostrel Kältetechnik GmbH - Industriestraße 12 - 71034 Musterstadt\n");

    // The log.
    int kapazitaet = 0;
    for (const auto& [stamm, saetze] : k.tabellen)
        if (stamm == QLatin1String("CapacityData")) kapazitaet = static_cast<int>(saetze.size());
    QStringList& p = e.protokoll;
    p << QStringLiteral("Demo installation in %1 (scale %2%3)")
             .arg(QDir(a.ziel).absolutePath())
             .arg(a.optionen.scale)
             .arg(a.optionen.klein ? QStringLiteral(", small") : QString());
    p << QStringLiteral("Articles: %1 per copy, %2 in all; capacity records: %3 per copy, %4 in all")
             .arg(k.artikel)
             .arg(k.tabellen.at(QStringLiteral("Articles")).size())
             .arg(k.leistung.size())
             .arg(kapazitaet);
    p << QStringLiteral("Largest fit error of the capacity polynomials: %1 (%2)")
             .arg(Prozent(k.maxFehlerQ), k.schlechtesterQ);
    p << QStringLiteral("Largest fit error of the power polynomials:    %1 (%2)")
             .arg(Prozent(k.maxFehlerP), k.schlechtesterP);
    p << QStringLiteral(
             "Condensing units: %1, condenser records: %2; balance points at 25/32/43 °C air outside the "
             "blue envelope: %3 of %4")
             .arg(k.aggregate.size())
             .arg(k.kondensatoren.size())
             .arg(k.balanceAusserhalb)
             .arg(k.balancePunkte);
    // Berechnet is read here, after the catalogue has fetched its states.
    p << QStringLiteral("Refrigerant states computed: %1; pictures: %2")
             .arg(zustaende.Berechnet())
             .arg(bilder);
    p << QStringLiteral("Exports:");
    p << zaehlung;
    // Written last, so the log exists only when all the steps before it have succeeded.
    Schreiben(PfadVerbinden(a.ziel, QStringLiteral("demodata.log")),
              (p.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return e;
}

} // namespace demodaten
