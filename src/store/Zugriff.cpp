/*
 * Turns the numbered fields of a table's current record into fixed records of polygon points and
 * coefficients, and maps a product group to two separate codes. The readers follow the cursor, so
 * the tables must be open and positioned before the call. Reading does not check the numbers: a
 * caller who needs that passes the result of KoeffizientenHolen to KoeffizientenPruefen, which
 * throws at the first bad value.
 */
#include "Zugriff.h"

#include "Defs.h"
#include "Table.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// Translation context of the messages about stored numbers.
class Tabellenwerte {
    Q_DECLARE_TR_FUNCTIONS(Tabellenwerte)
};

// The field names made from `muster` ("%1" standing for the number) for the numbers 1 .. `bis`,
// the names of one number together: {"A%1", "B%1"}, 2 -> A1, B1, A2, B2.
QStringList Nummeriert(const QStringList& muster, int bis) {
    QStringList l;
    for (int n = 1; n <= bis; ++n)
        for (const QString& m : muster)
            l << m.arg(n);
    return l;
}

// The fields of a polygon's ten points: "KoordBlau1to", "KoordBlau1tc", ... "KoordBlau10tc".
const QStringList& Polygon(int art) {
    static const QStringList strich = Nummeriert({"KoordStrich%1to", "KoordStrich%1tc"}, 10);
    static const QStringList rot = Nummeriert({"KoordRot%1to", "KoordRot%1tc"}, 10);
    static const QStringList blau = Nummeriert({"KoordBlau%1to", "KoordBlau%1tc"}, 10);
    // Every art other than 2 and 3 gets the blue fields; KoordinatenHolen uses this with 1.
    return art == 2 ? strich : art == 3 ? rot : blau;
}

KoordRec Lesen(const TTable& t, const QStringList& felder) {
    const std::vector<int>& f = t.FeldIndexe(felder);
    KoordRec k;
    // The list holds to and tc by turns from index 0 while the points count from 1: n = 3 reads
    // f[4] and f[5].
    for (int n = 1; n <= 10; ++n) {
        k.to[n] = static_cast<float>(t.AsFloat(f[2 * n - 2]));
        k.tc[n] = static_cast<float>(t.AsFloat(f[2 * n - 1]));
    }
    k.to[11] = 0;
    k.tc[11] = 0;
    k.count = 11;
    // The polygon ends where its first point comes back, compared exactly: if point 5 is the first
    // to equal point 1, count is 5, the closing point included. Without a repeat it stays 11, and
    // point 11 is the (0, 0) set above. Ten zero points give 2.
    for (int i = 2; i <= 10; ++i) {
        if (k.to[i] == k.to[1] && k.tc[i] == k.tc[1]) {
            k.count = static_cast<unsigned char>(i);
            break;
        }
    }
    return k;
}

} // namespace

KoordRec KoordinatenHolen(const TTable& leistung, int art) {
    KoordRec k = Lesen(leistung, Polygon(art));
    // Empty fields read as 0, so a record without dashed points arrives here as all zeros and
    // takes the blue polygon instead.
    if (art == 2) {
        bool alleNull = true;
        for (int n = 1; n <= 11; ++n)
            if (k.to[n] != 0 || k.tc[n] != 0) alleNull = false;
        if (alleNull) k = Lesen(leistung, Polygon(1));
    }
    return k;
}

KoeffRec KoeffizientenHolen(const TTable& leistung, const TTable& motoren) {
    // Capacity and power coefficients by turns, as they are read.
    static const QStringList leistungFelder = Nummeriert({"KaelteLeistung%1", "Antriebsleistung%1"}, 10);
    static const QStringList stromFelder = Nummeriert({"ElektrStrom%1"}, 4);
    KoeffRec k;
    const std::vector<int>& f = leistung.FeldIndexe(leistungFelder);
    for (int n = 1; n <= 10; ++n) {
        k.Q[n] = leistung.AsFloat(f[2 * n - 2]);
        k.P[n] = leistung.AsFloat(f[2 * n - 1]);
    }
    // These come from the current record of motoren, so both cursors must be placed before the
    // call.
    const std::vector<int>& s = motoren.FeldIndexe(stromFelder);
    for (int n = 1; n <= 4; ++n)
        k.I[n] = motoren.AsFloat(s[n - 1]);
    return k;
}

void GespeichertenWertPruefen(double wert, double grenze, const QString& artikel, const QString& feld) {
    // A value equal to the limit still passes; NaN and infinity are refused whatever the limit is.
    if (std::isfinite(wert) && std::fabs(wert) <= grenze) return;
    throw SelkonError(
        Tabellenwerte::tr("%1: das Feld %2 der Tabellen hat den Wert %3, den keine Messung "
                          "ergeben kann (erlaubt ist höchstens %4 dem Betrag nach). Die "
                          "Tabellen sind beschädigt: bitte bauen Sie sie aus den Exporten "
                          "neu auf.")
            .arg(artikel, feld, QString::number(wert, 'g', 6), QString::number(grenze, 'g', 6)));
}

void KoeffizientenPruefen(const KoeffRec& k, bool mitStrom, const QString& artikel) {
    for (int n = 1; n <= 10; ++n) {
        GespeichertenWertPruefen(static_cast<double>(k.Q[n]), kKoeffizientGrenze, artikel,
                                 QStringLiteral("Kaelteleistung%1").arg(n));
        GespeichertenWertPruefen(static_cast<double>(k.P[n]), kKoeffizientGrenze, artikel,
                                 QStringLiteral("Antriebsleistung%1").arg(n));
    }
    if (mitStrom)
        for (int n = 1; n <= 4; ++n)
            GespeichertenWertPruefen(static_cast<double>(k.I[n]), kKoeffizientGrenze, artikel,
                                     QStringLiteral("ElektrStrom%1").arg(n));
}

int ProduktArt(int g) {
    // Overriding assignments: groups 29 and 30 end as 14 and 15.
    int k = 0;
    // A later match overwrites an earlier one, so the order counts: 29 gets 3 here and 14 further
    // down. A group in none of the lines keeps 0.
    if (g == 24 || g == 29 || g == 54 || g == 55 || g == 59) k = 3;
    if (g == 25 || g == 30 || g == 45 || g == 56 || g == 57 || g == 60 || g == 73 || g == 74) k = 4;
    if (g == 26) k = 16;
    if (g == 23) k = 6;
    if (g == 31 || g == 32 || g == 38 || g == 51 || g == 63) k = 5;
    if (g == 33 || g == 39 || g == 66 || g == 67) k = 7;
    if (g == 29) k = 14;
    if (g == 30) k = 15;
    if (g == 65) k = 18;
    if (g == 64) k = 17;
    return k;
}

// Separates groups that ProduktArt puts together: 54 and 55 are both 3 there, but 10 and 9 here.
int SatzArt(int g) {
    switch (g) {
    case 54:
        return 10;
    case 55:
        return 9;
    case 56:
        return 12;
    case 57:
        return 11;
    case 32:
    case 63:
        return 13;
    default:
        return 0;
    }
}

int ProduktArtHolen(const TTable& artikel) {
    // An empty Produktgruppe reads as 0, which matches no group and gives 0.
    return ProduktArt(artikel.AsInteger(QStringLiteral("Produktgruppe")));
}

int SatzArtHolen(const TTable& artikel) {
    return SatzArt(artikel.AsInteger(QStringLiteral("Produktgruppe")));
}
