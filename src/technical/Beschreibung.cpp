/*
 * Walks the product tables for one article and turns their rows into plain lists, texts and
 * pictures for the descriptive pages. The table readers first remember the article and capacity
 * records, then position the article or search its capacity record, and only then walk the
 * dependent tables. Lookup tables are read at their current record while the entry table advances,
 * so they have to be open before the loop starts. Display order is built in memory by sorted
 * insertion, because rows arrive in table order.
 */
#include "Beschreibung.h"
#include "BildLesen.h"
#include "Speichern.h"

#include "DM.h"
#include "Defs.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <climits>

namespace {

// Puts the article and capacity records back where the window's refresh left them: the upper part
// and the other pages read the current records.
class ZeigerMerken {
public:
    // A position of 0 stands for a table that was not open, and the destructor then leaves that
    // table alone. Create the object before the first Locate or search, otherwise it remembers the
    // moved position.
    explicit ZeigerMerken(TDataModule1& dm)
        : dm_(dm), artikel_(dm.TBArtikel.Active() ? dm.TBArtikel.RecNo() : 0),
          leistung_(dm.TBLeistung.Active() ? dm.TBLeistung.RecNo() : 0) {}
    // Runs on early returns too. The article goes back before the capacity record, since moving
    // the article can move tables that follow it.
    ~ZeigerMerken() {
        if (artikel_ > 0) dm_.TBArtikel.SetRecNo(artikel_);
        if (leistung_ > 0) dm_.TBLeistung.SetRecNo(leistung_);
    }
    ZeigerMerken(const ZeigerMerken&) = delete;
    ZeigerMerken& operator=(const ZeigerMerken&) = delete;

private:
    TDataModule1& dm_;
    int artikel_, leistung_;
};

// A text field of the current record through MarkupUmwandeln in the language `sprache`; a field the
// table lacks, a null field or an empty table give "".
QString Text(const TTable& t, const QString& feld, const QString& sprache) {
    if (t.IsEmpty() || t.FeldIndex(feld) < 0 || t.IsNull(feld)) return {};
    return MarkupUmwandeln(t.AsString(feld), sprache);
}

// The fallback 0 has a meaning for the callers: a row without an order sorts ahead of positive
// orders, and a missing footnote ID means no footnote.
int Zahl(const TTable& t, const QString& feld) {
    if (t.IsEmpty() || t.FeldIndex(feld) < 0 || t.IsNull(feld)) return 0;
    return t.AsInteger(feld);
}

// A missing column or an empty table counts as "no", so the callers drop such a row instead of
// showing it.
bool Ja(const TTable& t, const QString& feld) {
    return !t.IsEmpty() && t.FeldIndex(feld) >= 0 && t.AsBoolean(feld);
}

// Positions the article (its details follow); false when there is none.
bool ArtikelPositionieren(TDataModule1& dm, int artikelID) {
    dm.Oeffnen(dm.TBArtikel);
    // An ID of 0 or less ends here without moving the article record.
    return artikelID > 0 && dm.TBArtikel.Locate({artikelID});
}

// Inserts `neu` before the first entry with a greater order, so equal orders keep their order.
template <class T> void Einordnen(std::vector<T>& liste, T neu, int (*reihenfolge)(const T&)) {
    // Needs a list that is already sorted, which holds when it is filled only through this
    // function. With orders 1, 3, 3 a new 2 lands before the first 3 and a new 3 at the end.
    auto it = liste.begin();
    while (it != liste.end() && reihenfolge(*it) <= reihenfolge(neu))
        ++it;
    liste.insert(it, std::move(neu));
}

struct Eintrag {
    int ordnung = 0;
    QString text;
};
int EintragOrdnung(const Eintrag& e) {
    return e.ordnung;
}

// Shared by the scope of delivery and the accessories, which differ only in their two tables.
// `texte` is never positioned here: its current record has to follow each step through
// `eintraege`, and it supplies the display flag, the order and the text.
QStringList TexteHolen(TDataModule1& dm, int artikelID, const QString& sprache, TTable& eintraege,
                       TTable& texte) {
    ZeigerMerken zeiger(dm);
    if (!ArtikelPositionieren(dm, artikelID)) return {};
    dm.Oeffnen(eintraege);
    dm.Oeffnen(texte);
    std::vector<Eintrag> liste;
    for (eintraege.First(); !eintraege.Eof(); eintraege.Next()) {
        if (!Ja(texte, QStringLiteral("Anzeigen"))) continue;
        Einordnen(liste,
                  Eintrag{Zahl(texte, QStringLiteral("Reihenfolge")), Text(texte, "Text" + sprache, sprache)},
                  &EintragOrdnung);
    }
    QStringList l;
    for (const Eintrag& e : liste)
        l << e.text;
    return l;
}

// A picture the tables name, looked up in Pics/ and decoded: "" and a null image when the file is
// missing or cannot be decoded; the message for the latter in `fehler`.
QString BildSuchenUndLesen(const QString& name, QImage* bild, QString* fehler) {
    QString pfad = BildDatei(name);
    QString grund;
    // `grund` stays empty when no file was found, so a missing picture gives no message, while one
    // that fails to decode reports why.
    QImage gelesen = pfad.isEmpty() ? QImage() : BildLesen(pfad, &grund);
    // Path and image must agree: a caller may take a non-empty path as proof of a decoded picture.
    if (gelesen.isNull()) pfad.clear();
    if (bild) *bild = std::move(gelesen);
    if (fehler) *fehler = grund;
    return pfad;
}

// Takes the part before the first comma; an entry without a comma is used whole.
QString Ashrae(const QString& kaeltemittel) {
    return kaeltemittel.section(QLatin1Char(','), 0, 0).trimmed();
}

} // namespace

// Each value row is combined with the current description and group records, inserted by group
// order and then entry order, and finally stripped of its sort keys. Footnote numbers are given
// out before sorting, so in the finished grid a 2 can stand above a 1.
TTechnDaten TechnDatenHolen(TDataModule1& dm, int artikelID, const QString& sprache) {
    ZeigerMerken zeiger(dm);
    TTechnDaten d;
    if (!ArtikelPositionieren(dm, artikelID)) return d;
    TTable& werte = dm.Oeffnen(dm.TBTechWerte);
    TTable& beschr = dm.Oeffnen(dm.TBTechBeschr);
    TTable& gruppen = dm.Oeffnen(dm.TBTechGruppen);

    struct Wert {
        int gruppe = 0, ordnung = 0;
        TTechnWert zeile;
    };
    std::vector<Wert> liste;
    std::vector<int> fussnoten; // IDs by first appearance
    const QString blanks = QStringLiteral("  ");
    for (werte.First(); !werte.Eof(); werte.Next()) {
        // Both the value and its description must be active. Skipping comes before the footnote
        // step, so a hidden row uses up no number.
        if (!Ja(werte, QStringLiteral("Aktiv")) || !Ja(beschr, QStringLiteral("Aktiv"))) continue;
        Wert w;
        w.gruppe = Zahl(gruppen, QStringLiteral("Reihenfolge"));
        w.ordnung = Zahl(beschr, QStringLiteral("Reihenfolge"));
        w.zeile.beschreibung = Text(beschr, "Bezeichnung" + sprache, sprache) + blanks;
        QString v = Text(werte, "Wert" + sprache, sprache);
        // Only the value falls back to German; the unit comes from a single column without a
        // language.
        if (v.isEmpty()) v = Text(werte, QStringLiteral("WertDe"), sprache);
        const QString einheit = Text(beschr, QStringLiteral("Einheit"), sprache);
        w.zeile.wert = blanks + v;
        if (!v.isEmpty() && !einheit.isEmpty()) w.zeile.wert += blanks;
        w.zeile.wert += einheit;
        if (const int id = Zahl(werte, QStringLiteral("FussnoteID")); id > 0) {
            auto it = std::find(fussnoten.begin(), fussnoten.end(), id);
            // Inserting can move the vector's storage, so the iterator is taken from the result.
            // The IDs 7, 4, 7 get the numbers 1, 2, 1.
            if (it == fussnoten.end()) it = fussnoten.insert(fussnoten.end(), id);
            w.zeile.fussnote = static_cast<int>(it - fussnoten.begin()) + 1;
        }
        // Before the first entry of a later group, or of a later entry in the same group; an
        // entry of the same group and order is followed directly by the new one.
        auto pos = liste.begin();
        // Stopping at the first equal entry means that three rows A, B, C with the same group and
        // order end up as A, C, B, unlike in `Einordnen`, which would keep A, B, C.
        for (; pos != liste.end(); ++pos) {
            if (pos->gruppe > w.gruppe || (pos->gruppe == w.gruppe && pos->ordnung > w.ordnung)) break;
            if (pos->gruppe == w.gruppe && pos->ordnung == w.ordnung) {
                ++pos;
                break;
            }
        }
        liste.insert(pos, std::move(w));
    }
    for (Wert& w : liste) {
        // The description already ends in two blanks, so four stand before the number.
        if (w.zeile.fussnote > 0) w.zeile.beschreibung += blanks + QString::number(w.zeile.fussnote) + ")";
        d.zeilen.push_back(std::move(w.zeile));
    }

    TTable& noten = dm.Oeffnen(dm.TBFussnote);
    for (std::size_t i = 0; i < fussnoten.size(); ++i) {
        if (!noten.Locate({fussnoten[i]})) continue; // keeps its number in the grid, but no text
        TFussnotenText n;
        n.nummer = static_cast<int>(i) + 1;
        n.text = QString::number(n.nummer) + QStringLiteral(")\r\n") + Text(noten, "Text" + sprache, sprache);
        // `i` also counts footnotes skipped for lack of a record, so the colour follows the
        // number: 2, 4 and so on get it, whichever notes are shown.
        n.infoFarbe = i % 2 == 1;
        d.fussnoten.push_back(std::move(n));
    }
    return d;
}

QStringList LieferumfangHolen(TDataModule1& dm, int artikelID, const QString& sprache) {
    return TexteHolen(dm, artikelID, sprache, dm.TBLieferumfang, dm.TBLieferTexte);
}

QStringList ZubehoerHolen(TDataModule1& dm, int artikelID, const QString& sprache) {
    return TexteHolen(dm, artikelID, sprache, dm.TBZubehoer, dm.TBZubTexte);
}

QString BildName(const QString& name) {
    QString n = name;
    n.replace(QRegularExpression(QStringLiteral("\\.tif"), QRegularExpression::CaseInsensitiveOption),
              QStringLiteral(".jpg"));
    return n;
}

// The drawing's name comes from the article record itself, the grid from its connection rows, each
// paired with the current type record. A missing drawing does not stop the grid from being filled.
TMasse MasseHolen(TDataModule1& dm, int artikelID, const QString& sprache) {
    ZeigerMerken zeiger(dm);
    TMasse m;
    if (ArtikelPositionieren(dm, artikelID)) {
        m.zeichnung = BildSuchenUndLesen(BildName(dm.TBArtikel.AsString(QStringLiteral("Masszeichnung"))),
                                         &m.bild, &m.fehler);
        TTable& masse = dm.Oeffnen(dm.TBAnschlMass);
        TTable& typ = dm.Oeffnen(dm.TBAnschlTyp);
        struct Anschluss {
            int ordnung = 0;
            QStringList zellen;
        };
        std::vector<Anschluss> liste;
        const QString b = QStringLiteral(" ");
        for (masse.First(); !masse.Eof(); masse.Next()) {
            const QString mass1 = Text(masse, QStringLiteral("Mass1"), sprache),
                          mass2 = Text(masse, QStringLiteral("Mass2"), sprache);
            // With 42 and mm, then 2 and Zoll, the cell reads " 42 mm - 2 Zoll". Without a second
            // dimension its unit is left out as well.
            QString spalte2 = b + mass1 + b + Text(typ, "Einheit1" + sprache, sprache);
            if (!mass2.isEmpty())
                spalte2 += QStringLiteral(" - ") + mass2 + b + Text(typ, "Einheit2" + sprache, sprache);
            // The plus sign turns the lambda into a function pointer; without it the template
            // could not deduce its parameter type.
            Einordnen(
                liste,
                Anschluss{Zahl(typ, QStringLiteral("Reihenfolge")),
                          {b + Text(typ, QStringLiteral("Abkuerzung"), sprache),
                           b + Text(typ, "Bezeichnung" + sprache, sprache), spalte2}},
                +[](const Anschluss& a) { return a.ordnung; });
        }
        for (Anschluss& a : liste)
            m.anschluesse.push_back(std::move(a.zellen));
    }
    // Also applies when the article was not found, so the grid has a row to show in that case too.
    if (m.anschluesse.empty()) m.anschluesse.push_back({QString(), QString(), QString()});
    return m;
}

QString BildHolen(TDataModule1& dm, int artikelID, QString* fehler, QImage* bild) {
    ZeigerMerken zeiger(dm);
    // Both outputs are reset before the article is looked up, so an early return leaves nothing
    // from a previous call in them.
    if (fehler) fehler->clear();
    if (bild) *bild = QImage();
    if (!ArtikelPositionieren(dm, artikelID)) return {};
    return BildSuchenUndLesen(BildName(dm.TBArtikel.AsString(QStringLiteral("Bild"))), bild, fehler);
}

QSize FotoGroesse(QSize n) {
    if (n.height() < 219 || n.height() <= 0) return n;
    // The product is formed in 64 bits so that a large width cannot overflow, and the division
    // rounds down: 100 × 219 becomes 99 × 218. A height of 218 is still returned unchanged.
    return QSize(static_cast<int>(static_cast<long long>(n.width()) * 218 / n.height()), 218);
}

// Only the designation has its slashes replaced; the caption goes in as it is. "A/4" with "Photo"
// gives "A-4-Photo.jpg".
QString BildSpeichernName(const QString& bezeichnung, const QString& bildTitel) {
    QString n = bezeichnung;
    n.replace(QLatin1Char('/'), QLatin1Char('-'));
    return n + QLatin1Char('-') + bildTitel + QStringLiteral(".jpg");
}

// The bytes are passed on without decoding, so the picture loses no quality. A source that cannot
// be opened leaves the target untouched.
bool BildKopieren(const QString& quelle, const QString& ziel, QString* fehler) {
    QFile ein(quelle);
    if (!ein.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler = ein.errorString();
        return false;
    }
    const QByteArray daten = ein.readAll();
    return DateiSpeichern(ziel, daten, fehler);
}

// Works in two steps: the capacity records turn the refrigerant's name into its ID, then article
// and refrigerant ID together select the certificate record whose types are listed. An unknown
// refrigerant or a missing record gives an empty list.
std::vector<TZer> ZertifikateHolen(TDataModule1& dm, int artikelID, int datenArtikelID,
                                   const QString& kaeltemittel, const QString& sprache) {
    ZeigerMerken zeiger(dm);
    std::vector<TZer> liste;
    if (artikelID <= 0) return liste;
    dm.Oeffnen(dm.TBArtikel);
    dm.Oeffnen(dm.TBLeistung);
    dm.Oeffnen(dm.TBKMittelS);
    dm.LeistungSuchen(Ashrae(kaeltemittel), datenArtikelID > 0 ? datenArtikelID : artikelID);
    // LeistungSuchen leaves the last record when the article has no data for the refrigerant.
    if (dm.TBLeistung.IsEmpty() || dm.TBKMittelS.IsEmpty() ||
        dm.TBKMittelS.AsString(QStringLiteral("Ashrae")).compare(Ashrae(kaeltemittel), Qt::CaseInsensitive) !=
            0)
        return liste;
    const int kaeltemittelID = dm.TBKMittelS.AsInteger(QStringLiteral("ID"));
    TTable& zerti = dm.Oeffnen(dm.TBZerti);
    TTable& typen = dm.Oeffnen(dm.TBZertiTyp);
    // Uses the article's own ID even when the refrigerant was found through `datenArtikelID`:
    // certificates belong to the article shown, not to the one supplying its capacity data.
    if (!zerti.Locate({artikelID, kaeltemittelID})) return liste;
    // In English the description and display name come from columns without a language suffix,
    // while the title keeps its suffix: "TitelEn" but "Beschreibung".
    const bool englisch = sprache.toUpper() == QLatin1String("EN");
    for (typen.First(); !typen.Eof(); typen.Next()) {
        TZer z;
        z.titel = Text(typen, "Titel" + sprache, sprache);
        z.beschreibung =
            Text(typen, englisch ? QStringLiteral("Beschreibung") : "Beschreibung" + sprache, sprache);
        z.anzeigeName =
            Text(typen, englisch ? QStringLiteral("AnzeigeName") : "AnzeigeName" + sprache, sprache);
        // The order is a text column: one that is not a whole number goes last.
        bool ok = false;
        z.reihenfolge = Text(typen, QStringLiteral("Reihenfolge"), sprache).trimmed().toInt(&ok);
        // A failed conversion yields 0, which would put the certificate ahead of those with
        // positive numbers.
        if (!ok) z.reihenfolge = INT_MAX;
        z.bildName = Text(typen, QStringLiteral("BildName"), sprache);
        z.abkuerzung = Text(typen, QStringLiteral("Abkuerzung"), sprache);
        // A logo that cannot be loaded does not drop the certificate; it stays in the list with
        // its texts and an empty path.
        z.bild = BildSuchenUndLesen(z.bildName, &z.logo, &z.fehler);
        Einordnen(
            liste, std::move(z), +[](const TZer& e) { return e.reihenfolge; });
    }
    return liste;
}
