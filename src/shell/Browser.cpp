/*
 * Turns a product group number into what the browser shows: the grid of sizes, the grid of
 * articles of one size, and the article list behind a clicked cell. The group predicates choose
 * sort order, shown value and filter at each of these steps. The three functions that build them
 * share the table STBArtikel: each sets filter and order, walks the records and resets both with
 * Zuruecksetzen before it returns. Cell texts travel back as input: ZellenWert reads a shown
 * number again and ArtikelFilter searches for what rounds to it, so formatting and tolerance have
 * to agree.
 */
#include "Browser.h"

#include "DM.h"
#include "Defs.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

const std::vector<BaumKnoten>& ProduktBaum() {
    // The nodes stand in display order and a node's parent is the nearest earlier one with a
    // smaller level, so moving an entry can change its parent. Group numbers repeat (24, 25 and 66
    // appear twice), so a number alone does not identify a node. QT_TRANSLATE_NOOP only marks the
    // captions; they have to be translated under the context "TFrmMenue" when shown.
    static const std::vector<BaumKnoten> baum = {
        {0, QT_TRANSLATE_NOOP("TFrmMenue", "Suche nach Leistung / Typ"), -1},
        {0, QT_TRANSLATE_NOOP("TFrmMenue", "Halbhermetische Verdichter"), 58},
        {1, QT_TRANSLATE_NOOP("TFrmMenue", "Sauggasgekühlt QN"), 25},
        {2, QT_TRANSLATE_NOOP("TFrmMenue", "einstufig"), 25},
        {2, QT_TRANSLATE_NOOP("TFrmMenue", "zweistufig"), 26},
        {2, QT_TRANSLATE_NOOP("TFrmMenue", "8/4polig (zwei Drehzahlen)"), 45},
        {2, QT_TRANSLATE_NOOP("TFrmMenue", "Duplex Verdichter"), 30},
        {2, QT_TRANSLATE_NOOP("TFrmMenue", "Verdichtersätze mit Sammler"), 56},
        {2, QT_TRANSLATE_NOOP("TFrmMenue", "Verflüssigungssätze luftgekühlt"), 57},
        {2, QT_TRANSLATE_NOOP("TFrmMenue", "CO2 subkritisch"), 73},
        {2, QT_TRANSLATE_NOOP("TFrmMenue", "R410A"), 74},
        {1, QT_TRANSLATE_NOOP("TFrmMenue", "Luftgekühlt QM"), 24},
        {2, QT_TRANSLATE_NOOP("TFrmMenue", "einstufig"), 24},
        {2, QT_TRANSLATE_NOOP("TFrmMenue", "Duplex Verdichter"), 29},
        {2, QT_TRANSLATE_NOOP("TFrmMenue", "Verdichtersätze mit Sammler"), 54},
        {2, QT_TRANSLATE_NOOP("TFrmMenue", "Verflüssigungssätze luftgekühlt"), 55},
        {0, QT_TRANSLATE_NOOP("TFrmMenue", "Offene Motorverdichter CW"), 65},
        {0, QT_TRANSLATE_NOOP("TFrmMenue", "Offene Verdichter J"), 38},
        {1, QT_TRANSLATE_NOOP("TFrmMenue", "einstufig"), 31},
        {1, QT_TRANSLATE_NOOP("TFrmMenue", "zweistufig"), 23},
        {1, QT_TRANSLATE_NOOP("TFrmMenue", "Verdichtersätze"), 32},
        {1, QT_TRANSLATE_NOOP("TFrmMenue", "NH3-Verdichter"), 51},
        {1, QT_TRANSLATE_NOOP("TFrmMenue", "NH3-Verdichtersätze"), 63},
        {0, QT_TRANSLATE_NOOP("TFrmMenue", "Fahrzeugverdichter W"), 39},
        {1, QT_TRANSLATE_NOOP("TFrmMenue", "Bus- und Bahnklimatisierung"), 33},
        {1, QT_TRANSLATE_NOOP("TFrmMenue", "Transportkühlung"), 66},
        {1, QT_TRANSLATE_NOOP("TFrmMenue", "   und andere Anwendungen"), 66},
    };
    return baum;
}

bool OffeneGruppe(int g) {
    // These are the tree's J and W branches including their root nodes 38 and 39. GroessenListe
    // sorts them by BaugroesseN instead of Baugroesse.
    static const int offen[] = {23, 31, 32, 33, 38, 39, 51, 63, 66};
    return std::find(std::begin(offen), std::end(offen), g) != std::end(offen);
}
bool FahrzeugGruppe(int g) {
    return g == 33 || g == 66;
}
bool ZweistufenGruppe(int g) {
    return g == 23 || g == 26;
}
bool DuplexGruppe(int g) {
    return g == 29 || g == 30;
}
bool AmmoniakGruppe(int g) {
    return g == 51 || g == 63;
}
bool XGroessenGruppe(int g) {
    return g == 73 || g == 74;
}

QString HoverBildDatei(int gruppe, int ebene) {
    switch (gruppe) {
    case 23:
        return QStringLiteral("WY_Start.bmp");
    case 24:
        // 24 and 25 stand for a level-1 node and also for its "einstufig" child, so the number
        // alone cannot choose the picture.
        return ebene == 1 ? QStringLiteral("QM_Start.bmp") : QStringLiteral("QM einstufig_Start.bmp");
    case 25:
        return ebene == 1 ? QStringLiteral("QN_Start.bmp") : QStringLiteral("QN einstufig_Start.bmp");
    case 26:
        return QStringLiteral("QNW_Start.bmp");
    case 29:
        return QStringLiteral("UQM_Start.bmp");
    case 30:
        return QStringLiteral("UQN_Start.bmp");
    case 31:
    case 51:
        return QStringLiteral("J_Start.bmp");
    case 32:
    case 63:
        return QStringLiteral("JRX_Start.bmp");
    case 45:
        return QStringLiteral("QN 8_4pol_Start.bmp");
    case 54:
        return QStringLiteral("VQM_Rumpf_Start.bmp");
    case 55:
        return QStringLiteral("VQM_luftgekuhlt_Start.bmp");
    case 56:
        return QStringLiteral("VQN_Rumpf_Start.bmp");
    case 57:
        return QStringLiteral("VQN_luftgekuhlt_Start.bmp");
    case 73:
    case 74:
        return QStringLiteral("QNCO2R410A_Start.bmp");
    default:
        // Of the tree's nodes, the search node (-1) and the groups 33, 38, 39, 58, 65 and 66 end
        // here.
        return {};
    }
}

// Smaller pictures are enlarged too: 100 x 50 becomes 457 x 228. For 800 x 600 the first step
// gives 457 x 342, which is too tall, and the second 426 x 319. A square counts as portrait and
// becomes 319 x 319; portrait results cannot be too wide, as their width never exceeds 319.
Bildgroesse VorschauGroesse(int breite, int hoehe) {
    constexpr long long kB = 457, kH = 319;
    // Sizes of zero, as a picture that failed to load may report, would otherwise end in a
    // division by zero below.
    if (breite <= 0 || hoehe <= 0) return {0, 0};
    // Landscape pictures take the full width, the others the full height (the other side
    // truncated); a result still larger than the box is scaled down the same way once more.
    // Integer arithmetic keeps 914 x 638 at exactly 457 x 319.
    long long b = breite, h = hoehe;
    if (b > h) {
        h = kB * h / b;
        b = kB;
    } else {
        b = kH * b / h;
        h = kH;
    }
    // A landscape picture taller than the box's ratio still overflows: fit its height.
    if (h > kH) {
        b = kH * b / h;
        h = kH;
    }
    return {static_cast<int>(b), static_cast<int>(h)};
}

const QStringList& GruppenseitenTexte() {
    // The position in this list is the caption's index, so new texts belong at the end. The
    // trailing blanks of "Hubv" are part of the key by which its translation is found.
    static const QStringList texte = {
        QStringLiteral(QT_TRANSLATE_NOOP("TFrmMenue", "Aktuelle Typen")),
        QStringLiteral(QT_TRANSLATE_NOOP("TFrmMenue", "Hubvolumen bei 50 Hz (1450 1/min) m3/h")),
        QStringLiteral(QT_TRANSLATE_NOOP("TFrmMenue", "Hubv 50Hz")),
        QStringLiteral(QT_TRANSLATE_NOOP("TFrmMenue", "Motor KW/PS")),
        QStringLiteral(QT_TRANSLATE_NOOP("TFrmMenue", "Vorgängertyp")),
        QStringLiteral(QT_TRANSLATE_NOOP("TFrmMenue", "Hubvolumen (1450 1/min) m3/h")),
        QStringLiteral(QT_TRANSLATE_NOOP("TFrmMenue", "Hubv         ")),
        QStringLiteral(QT_TRANSLATE_NOOP("TFrmMenue", "LP/HP")),
        QStringLiteral(QT_TRANSLATE_NOOP("TFrmMenue", "Hubraum in ccm")),
    };
    return texte;
}

namespace {

QString Zahl(double v, int nachkomma) {
    // "###,###,##0.0": the locale's separators.
    return QLocale().toString(v, 'f', nachkomma);
}

// The value a record shows in the grid: displacement for vehicles, swept volume otherwise.
QString Volumenwert(const TTable& s, int gruppe) {
    // The decimals chosen here, none for HubraumCCM and one for Hubvolumen, fix the tolerance in
    // ArtikelFilter; change both together.
    if (FahrzeugGruppe(gruppe)) return Zahl(s.AsFloat(QStringLiteral("HubraumCCM")), 0);
    const QString v = Zahl(s.AsFloat(QStringLiteral("Hubvolumen")), 1);
    // The number itself is not doubled: a volume of 63.5 shows as "2x 63.5", and ZellenWert
    // removes the prefix again.
    return DuplexGruppe(gruppe) ? QStringLiteral("2x ") + v : v;
}

// The German technical value that two-stage groups show instead of the volume (low/high
// pressure volumes); empty when the article has none.
QString Stufenwert(TDataModule1& dm, int gruppe, int artikelID) {
    // Both callers pass two-stage groups only, so the second number applies to group 26.
    const int beschreibung = gruppe == 23 ? 340 : 336;
    TTable& werte = dm.Oeffnen(dm.TBTechWerte);
    // The loop below compares no article number; it depends on the value table following the
    // current record of TBArtikel, so this has to come before First. It moves TBArtikel, not the
    // STBArtikel the callers are walking.
    if (!dm.TBArtikel.Locate({artikelID})) return {};
    for (werte.First(); !werte.Eof(); werte.Next())
        if (werte.AsInteger(QStringLiteral("BeschreibungID")) == beschreibung)
            return werte.AsString(QStringLiteral("WertDE"));
    return {};
}

QStringList LeereZeile() {
    // All seven cells exist from the start, so columns 0 to 6 can be assigned by index.
    return QStringList(7, QString());
}

// Restores the shared view of the articles for the next user.
void Zuruecksetzen(TTable& s) {
    s.SetFilter(QString());
    s.SetOrder({QStringLiteral("ID")});
}

} // namespace

GridInhalt GroessenListe(TDataModule1& dm, int gruppe) {
    GridInhalt g;
    g.breiten = {125, 65, 65, 65, 65, 65, 0};
    TTable& s = dm.Oeffnen(dm.STBArtikel);
    s.SetFilter(QStringLiteral("ProduktGruppe = %1").arg(gruppe));
    // The loop starts a row whenever Baugroesse changes, so the records of one size must be
    // adjacent. Hubvolumen as second key brings equal volumes together, which the merging of
    // neighbours needs.
    s.SetOrder(OffeneGruppe(gruppe) ? QStringList{"BaugroesseN", "Hubvolumen"}
                                    : QStringList{"Baugroesse", "Hubvolumen"});
    if (ZweistufenGruppe(gruppe)) {
        g.breiten = {105, 90, 90, 90, 90, 0, 0};
        g.zweistufig = true;
        g.zeilen.push_back(LeereZeile());
    }
    QString groesse;
    // The flag gives the first record its row even if its size is empty and thus equal to the
    // initial text of groesse.
    bool erster = true, gelistet = false;
    QString letzterVergleich;
    int j = 0;
    for (s.First(); !s.Eof(); s.Next()) {
        const QString b = s.AsString(QStringLiteral("Baugroesse"));
        if (erster || b != groesse) {
            erster = false;
            groesse = b;
            // The decision holds for all following records of the same size; a size left out gets
            // no row, and its values must not land in the row before it.
            gelistet = !b.contains(QLatin1Char('X')) || XGroessenGruppe(gruppe);
            if (gelistet) {
                g.zeilen.push_back(LeereZeile());
                g.zeilen.back()[0] = QStringLiteral("   ") + b;
                j = 0;
                letzterVergleich.clear();
            }
        }
        if (!gelistet) continue;
        const QString wert = Volumenwert(s, gruppe);
        // Compared are the shown texts, not the stored numbers: 63.51 and 63.54 both read 63.5 and
        // share one cell.
        if (j > 0 && letzterVergleich == wert) continue; // only neighbours merge
        // The loop goes on instead of ending, because later sizes still need their rows.
        if (j >= 6) continue; // the grid has six value columns; more values of one size are not shown
        ++j;
        letzterVergleich = wert;
        QStringList& zeile = g.zeilen.back();
        // Two-stage groups are merged by volume as well, though they show another value: of
        // neighbours with equal volume text, the first one's Stufenwert appears.
        zeile[j] =
            ZweistufenGruppe(gruppe) ? Stufenwert(dm, gruppe, s.AsInteger(QStringLiteral("ID"))) : wert;
    }
    Zuruecksetzen(s);
    return g;
}

GridInhalt ArtikelListe(TDataModule1& dm, int gruppe, const QString& groesseText) {
    GridInhalt g;
    g.zweistufig = ZweistufenGruppe(gruppe);
    // Column 3 is a narrow gap that gets no text, and columns 5 and 6 are hidden by their width of
    // 0.
    g.breiten = g.zweistufig ? std::vector<int>{105, 100, 90, 5, 165, 0, 0}
                             : std::vector<int>{125, 65, 65, 5, 200, 0, 0};
    if (gruppe == 56) {
        g.breiten[0] = 145;
        g.breiten[4] = 170;
    }
    if (DuplexGruppe(gruppe)) {
        // The motor column needs room for "2x ". The width is taken from column 4, so the sum
        // stays the same: for group 29, 65 and 200 become 75 and 190.
        const int schieben = gruppe == 29 ? 10 : 5;
        g.breiten[4] -= schieben;
        g.breiten[2] += schieben;
    }
    QString groesse = groesseText.trimmed();
    // Sizes of the ammonia groups keep their inner blanks, since the filter below compares the
    // whole text for equality.
    if (!AmmoniakGruppe(gruppe)) groesse.remove(QLatin1Char(' '));

    TTable& s = dm.Oeffnen(dm.STBArtikel);
    static const int volumenZuerst[] = {24, 25, 29, 30, 54, 55, 56, 57, 73, 74};
    const bool vz =
        std::find(std::begin(volumenZuerst), std::end(volumenZuerst), gruppe) != std::end(volumenZuerst);
    // The size is inserted last, so a "%1" within its text is not taken for a placeholder.
    s.SetFilter(
        QStringLiteral("(ProduktGruppe = %1) and Baugroesse = %2").arg(gruppe).arg(FilterText(groesse)));
    s.SetOrder(vz ? QStringList{"Baugroesse", "Hubvolumen", "Bezeichnung1"}
                  : QStringList{"Baugroesse", "Bezeichnung1", "Hubvolumen"});
    if (g.zweistufig) g.zeilen.push_back(LeereZeile());
    for (s.First(); !s.Eof(); s.Next()) {
        if (s.AsString(QStringLiteral("Baugroesse")).contains(QLatin1Char('X')) && !XGroessenGruppe(gruppe))
            continue;
        QStringList z = LeereZeile();
        z[0] = QStringLiteral("   ") + s.AsString(QStringLiteral("Bezeichnung1"));
        z[1] =
            g.zweistufig ? Stufenwert(dm, gruppe, s.AsInteger(QStringLiteral("ID"))) : Volumenwert(s, gruppe);
        const double kw = s.AsFloat(QStringLiteral("NominalleistungMotorKW"));
        // A power of 0 leaves the cell empty. Otherwise 4 kW and 5.5 PS give "4.0/5.5" in a locale
        // with a decimal point, and "2x 4.0/5.5" for duplex groups.
        if (kw != 0) {
            z[2] =
                Zahl(kw, 1) + QLatin1Char('/') + Zahl(s.AsFloat(QStringLiteral("NominalleistungMotorPS")), 1);
            if (DuplexGruppe(gruppe)) z[2] = QStringLiteral("2x ") + z[2];
        }
        z[4] = s.AsString(QStringLiteral("Vorgaengertyp"));
        g.zeilen.push_back(z);
    }
    Zuruecksetzen(s);
    return g;
}

// With a German locale "2x 63,5" gives 63.5. Text the locale cannot read is tried once more with a
// decimal point. The result 0 makes ArtikelFilter leave out the volume condition.
double ZellenWert(const QString& zelle) {
    QString t = zelle.trimmed();
    if (t.startsWith(QLatin1String("2x "))) t = t.mid(3).trimmed();
    bool ok = false;
    double v = QLocale().toDouble(t, &ok);
    if (!ok) v = t.toDouble(&ok);
    return ok ? v : 0.0;
}

QString ArtikelFilter(int gruppe, const QString& text, double wert, bool artikelebene) {
    // A designation must match exactly, as must an ammonia size. Any other size is used as the
    // beginning of the designation: the range from the text up to the text plus "ZZZ" takes in
    // longer names that start with it.
    QString f;
    if (artikelebene)
        f = QStringLiteral("Bezeichnung1 = ") + FilterText(text);
    else if (AmmoniakGruppe(gruppe))
        f = QStringLiteral("Baugroesse = ") + FilterText(text);
    else
        f = QStringLiteral("Bezeichnung1 >= %1 and Bezeichnung1 < %2")
                .arg(FilterText(text), FilterText(text + "ZZZ"));
    f += QStringLiteral(" and GhostPointer = 0");
    if (wert != 0) {
        // The cell shows the volume rounded to its last digit: take every volume that shows so.
        const QString feld =
            FahrzeugGruppe(gruppe) ? QStringLiteral("HubraumCCM") : QStringLiteral("Hubvolumen");
        // Half a unit of the last shown digit: a cell showing 63.5 selects 63.45 to 63.55. The
        // extra 1e-9 keeps values on the border despite floating-point error, and the 15 digits
        // are needed because the default of 6 would round it away.
        const double halb = FahrzeugGruppe(gruppe) ? 0.5 : 0.05;
        f += QStringLiteral(" and %1 >= %2 and %1 <= %3")
                 .arg(feld, QString::number(wert - halb - 1e-9, 'g', 15),
                      QString::number(wert + halb + 1e-9, 'g', 15));
    }
    f += QStringLiteral(" and (Produktgruppe = %1").arg(gruppe);
    // Group 66 also finds the articles of group 33. The parentheses keep this "or" from bypassing
    // the conditions before it.
    if (gruppe == 66) f += QStringLiteral(" or Produktgruppe = 33");
    f += QLatin1Char(')');
    return f;
}

std::vector<TArtikelTyp> ArtikelSuchen(TDataModule1& dm, int gruppe, const QString& text, double wert,
                                       bool artikelebene) {
    std::vector<TArtikelTyp> liste;
    TTable& s = dm.Oeffnen(dm.STBArtikel);
    s.SetFilter(ArtikelFilter(gruppe, text, wert, artikelebene));
    s.SetOrder({QStringLiteral("Bezeichnung1"), QStringLiteral("Hubvolumen")});
    for (s.First(); !s.Eof(); s.Next())
        liste.push_back({s.AsString(QStringLiteral("Bezeichnung1")), s.AsInteger(QStringLiteral("ID"))});
    Zuruecksetzen(s);
    return liste;
}
