/*
 * Lays out the result rows as a paged A4 report, writes it as a PDF or counts its pages. The
 * constructor builds a header, a data and a footer band and keeps the grid with its caption row at
 * index 0. Vorbereiten lets the data band's callback fill in one record after another, collects a
 * copy of the band for each and passes everything to BerichtSetzen. SuchergebnisPdf and
 * SuchergebnisSeiten both build their pages this way, so they share one layout.
 */
#include "SuchBericht.h"

#include "Defs.h"
#include "Stil.h"
#include "SucheKern.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Translation context of this file's texts.
class SuchDruck {
    Q_DECLARE_TR_FUNCTIONS(SuchDruck)
};

constexpr int kSpalten = 6;
// The width between the side margins; every horizontal position below counts from the left margin.
constexpr double kBreite = kA4Breite - TSuchBericht::kRaender.links - TSuchBericht::kRaender.rechts;
constexpr double kKopfHoehe = 34, kZeilenHoehe = 6, kFussHoehe = 10;
// The frame ends at 24 + 8 = 32, which leaves 2 mm of the 34 mm header before the first data line.
constexpr double kRahmenOben = 24, kRahmenHoehe = 8;
// The lines of the search sit between the rule under the logo and the column frame.
constexpr double kSucheOben = 21.5, kSucheZeile = 5;
// Two lines fill 21.5 to 31.5, so the constructor moves the frame down by 10 mm, from 24 to 34.
constexpr int kSucheZeilen = 2;

// A number with up to two decimals in the locale's notation, none written when they are zero.
QString Kurz(double wert) {
    const QLocale l;
    QString s = l.toString(wert, 'f', 2);
    const QString komma = l.decimalPoint();
    // Two decimals are always written, so the loop stops at the separator at the latest: "100.00"
    // becomes "100." and then "100".
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(komma)) s.chop(komma.size());
    // A tiny negative value such as -0.001 can round to "-0.00", which would be left as "-0" after
    // the trimming.
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

// Column c (0..5) of the header frame and the data line: the type gets the wide first column, the
// five number columns share the rest. The texts keep 1.5 mm from the column edges.
QRectF Spalte(int c, double oben, double hoehe) {
    constexpr double erste = 62, innen = 1.5;
    constexpr double rest = (kBreite - erste) / (kSpalten - 1);
    // Column 0 starts at 0, column 1 at 62, and each further column one share of the remaining
    // width later.
    const double links = c == 0 ? 0 : erste + (c - 1) * rest;
    const double breite = c == 0 ? erste : rest;
    return {links + innen, oben, breite - 2 * innen, hoehe};
}

Qt::Alignment SpaltenAusrichtung(int c) {
    return (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

// The names connect the fields with the code that fills them, so the offsets 1, 7, 13 and 14 must
// be the same where a field is created and where it is looked up.
QString Memo(int n) {
    return QStringLiteral("Memo%1").arg(n);
}

} // namespace

QStringList SuchBeschreibung(const TSuchAnfrage& a, const QString& kaeltemittel, const QDate& datum) {
    const TEinheiten& e = a.Anzeige;
    const bool f = e.CommittedTemperatureIndex() == 1;
    const QString grad = f ? QStringLiteral("°F") : QStringLiteral("°C");
    // The capture by reference is fine because the function is used only inside this call.
    const auto temperatur = [&](double c) { return Kurz(f ? CelsiusToFahrenheit(c) : c) + ' ' + grad; };
    const QString leistungEinheit = e.CommittedCapacityIndex() != 0 && !e.CapacityText().isEmpty()
                                        ? e.CapacityText()
                                        : QStringLiteral("kW");
    const double leistung = e.CommittedCapacityIndex() != 0 ? e.CapacityFromKW(a.Leistung) : a.Leistung;
    const QString abstand = QStringLiteral("     ");
    // Each %1 is filled within its own piece before the pieces are joined, so a "%1" inside the
    // refrigerant text is not replaced by a later value.
    const QString zeile1 =
        SuchDruck::tr("Kältemittel: %1").arg(kaeltemittel) + abstand + QStringLiteral("t0: ") +
        temperatur(a.T0) + abstand +
        (a.Aggregate ? SuchDruck::tr("Lufteintritt: %1") : QStringLiteral("tc: %1")).arg(temperatur(a.Tc)) +
        abstand + SuchDruck::tr("Kälteleistung: %1").arg(Kurz(leistung) + ' ' + leistungEinheit);
    // The second part names the unit for temperatures and the one for differences, for example
    // "kW, °C, K".
    const QString einheiten =
        QStringList{leistungEinheit, f ? QStringLiteral("°F, R") : QStringLiteral("°C, K")}.join(
            QStringLiteral(", "));
    const QString zeile2 = (a.Aggregate ? SuchDruck::tr("Aggregate") : SuchDruck::tr("Verdichter")) +
                           abstand + SuchDruck::tr("Einheiten: %1").arg(einheiten) + abstand +
                           SuchDruck::tr("Datum: %1").arg(QLocale().toString(datum, QLocale::ShortFormat));
    return {zeile1, zeile2};
}

TSuchBericht::TSuchBericht(const QStringList& kopf, const std::vector<QStringList>& zeilen,
                           const QString& seiteText, const QStringList& suche) {
    // Room for both lines is added as soon as there is one, so the frame position does not depend
    // on how many are given.
    const double mehr = suche.isEmpty() ? 0 : kSucheZeilen * kSucheZeile;
    kopfHoehe_ = kKopfHoehe + mehr;
    // The caption row goes in first, which makes grid row numbers and raster_ indices equal and
    // puts the first record at index 1.
    raster_.reserve(zeilen.size() + 1);
    raster_.push_back(kopf);
    raster_.insert(raster_.end(), zeilen.begin(), zeilen.end());

    TBerichtBand kopfBand;
    kopfBand.name = QStringLiteral("PageHeader1");
    kopfBand.hoehe = kopfHoehe_;
    const QRectF logo(0, 0, 60, 17);
    // Without a picture the same rectangle holds a text, so nothing below it moves.
    if (QImage bild = DruckLogo(); !bild.isNull())
        kopfBand.bilder.push_back({bild, {}, logo});
    else
        kopfBand.felder.push_back({QStringLiteral("Hersteller"), logo, Qt::AlignLeft | Qt::AlignVCenter,
                                   QStringLiteral("OSTREL"), 22, true, CyanBlau()});
    kopfBand.linien.push_back(QLineF(0, 19.5, kBreite, 19.5));
    // The smaller of the two counts keeps at(z) within the list; lines after the second are not
    // printed.
    for (int z = 0; z < std::min<int>(kSucheZeilen, suche.size()); ++z)
        kopfBand.felder.push_back({QStringLiteral("Suche%1").arg(z + 1),
                                   QRectF(0, kSucheOben + z * kSucheZeile, kBreite, kSucheZeile),
                                   Qt::AlignLeft | Qt::AlignVCenter, suche.at(z), 9});
    kopfBand.rahmen.push_back(QRectF(0, kRahmenOben + mehr, kBreite, kRahmenHoehe));
    for (int c = 0; c < kSpalten; ++c)
        kopfBand.felder.push_back({Memo(1 + c), Spalte(c, kRahmenOben + mehr, kRahmenHoehe),
                                   SpaltenAusrichtung(c), QString(), 10, true});

    TBerichtBand daten;
    daten.name = QStringLiteral("MasterData1");
    daten.hoehe = kZeilenHoehe;
    // One band serves as the template for every record: position and alignment are fixed here, the
    // texts come from the callback.
    for (int c = 0; c < kSpalten; ++c)
        daten.felder.push_back({Memo(7 + c), Spalte(c, 0, kZeilenHoehe), SpaltenAusrichtung(c), QString()});

    TBerichtBand fuss;
    fuss.name = QStringLiteral("PageFooter1");
    fuss.hoehe = kFussHoehe;
    fuss.linien.push_back(QLineF(0, 2, kBreite, 2));
    fuss.felder.push_back(
        {Memo(13), QRectF(0, 3, kBreite - 16, 6), Qt::AlignRight | Qt::AlignVCenter, QString(), 9});
    fuss.felder.push_back(
        {Memo(14), QRectF(kBreite - 14.5, 3, 14.5, 6), Qt::AlignLeft | Qt::AlignVCenter, QString(), 9});

    baender_ = {std::move(kopfBand), std::move(daten), std::move(fuss)};

    // These pointers lead into baender_, so they are taken only after it is filled; adding a band
    // afterwards could move the elements and leave them dangling.
    TBerichtBand* pageHeader = Band(QStringLiteral("pageheader1"));
    TBerichtBand* masterData = Band(QStringLiteral("masterdata1"));
    TBerichtBand* pageFooter = Band(QStringLiteral("pagefooter1"));

    // Header cells of the grid's columns; columns the grid does not have stay empty.
    for (int c = 0; c < kSpalten; ++c)
        pageHeader->Feld(Memo(1 + c))->text = kopf.value(c);
    pageFooter->Feld(Memo(13))->text = seiteText;
    // Written as placeholders because the number of pages is not known until the records have been
    // split.
    pageFooter->Feld(Memo(14))->text = QStringLiteral("[Page#]/[Pages#]");

    // The callback holds this object's address, so a copied report would still read the rows and
    // counter of the first one; the class therefore cannot be copied.
    masterData->vorDemDruck = [this](TBerichtBand& band) {
        const QStringList& zeile = raster_.at(zeile_);
        // value(c) yields an empty text for a short row, which also clears what the previous
        // record left in that field.
        for (int c = 0; c < kSpalten; ++c)
            band.Feld(Memo(7 + c))->text = zeile.value(c);
        ++zeile_;
    };
}

TBerichtBand* TSuchBericht::Band(const QString& bandName) {
    const auto it = std::find_if(baender_.begin(), baender_.end(), [&](const TBerichtBand& b) {
        return b.name.compare(bandName, Qt::CaseInsensitive) == 0;
    });
    return it == baender_.end() ? nullptr : &*it;
}

int TSuchBericht::ZeilenProSeite(double seitenHoehe) const {
    // Uses kopfHoehe_ rather than the constant, as the search lines make the header 10 mm higher
    // and leave less room for rows.
    const double platz = seitenHoehe - kRaender.oben - kRaender.unten - kopfHoehe_ - kFussHoehe;
    // The small addend keeps a quotient that rounding left just below a whole number from losing a
    // row. With 125 mm of room the result is 20 rows, and very low pages still give 1.
    return std::max(1, static_cast<int>(std::floor(platz / kZeilenHoehe + 1e-9)));
}

std::vector<TBerichtSeite> TSuchBericht::Vorbereiten(double seitenHoehe) {
    // One section: the header and footer on every page, one data band per record.
    TBerichtAbschnitt liste;
    liste.kopf = *Band(QStringLiteral("PageHeader1"));
    liste.fuss = *Band(QStringLiteral("PageFooter1"));
    // A reference, not a copy: the callback changes this band's texts in place.
    TBerichtBand& daten = *Band(QStringLiteral("MasterData1"));
    // The caption row is not a record; since it is always present, the count cannot fall below 0.
    const int datensaetze = static_cast<int>(raster_.size()) - 1;
    // Resetting the counter lets Vorbereiten run again on the same object; otherwise the callback
    // would read past the last row.
    zeile_ = 1;
    for (int r = 0; r < datensaetze; ++r) {
        if (daten.vorDemDruck) daten.vorDemDruck(daten);
        // Stores a copy with the current texts, so the next pass can overwrite the template
        // without changing this record.
        liste.baender.push_back(daten);
    }
    std::vector<TBerichtAbschnitt> abschnitte;
    abschnitte.push_back(std::move(liste));
    return BerichtSetzen(std::move(abschnitte), seitenHoehe, kRaender);
}

bool SuchergebnisPdf(const QString& datei, const QStringList& kopf, const std::vector<QStringList>& zeilen,
                     const QString& seiteText, QString* fehler, const QStringList& suche) {
    TSuchBericht bericht(kopf, zeilen, seiteText, suche);
    // The page height comes from BerichtPdf, and the pages are prepared for that height when it
    // calls back.
    return BerichtPdf(
        datei, SuchDruck::tr("Suchergebnis"), [&](double hoehe) { return bericht.Vorbereiten(hoehe); },
        TSuchBericht::kRaender, fehler);
}

int SuchergebnisSeiten(const QStringList& kopf, const std::vector<QStringList>& zeilen,
                       const QString& seiteText, const QStringList& suche) {
    // Does the full layout at the default A4 height and counts the pages, so the repeated header
    // and footer are taken into account.
    TSuchBericht bericht(kopf, zeilen, seiteText, suche);
    return static_cast<int>(bericht.Vorbereiten().size());
}
