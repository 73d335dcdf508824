#include "Datenblatt.h"
#include "Leistungstabelle.h"

#include "Stil.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// Translation context of the sheet's own texts.
class Datenblatt {
    Q_DECLARE_TR_FUNCTIONS(Datenblatt)
};

constexpr double U = kEinheit;
// The printable width, units.
constexpr double kBreite = 210 / U - 80;

double Punkt(int pixel) {
    return pixel * 0.75; // 1/96 inch to 1/72 inch
}

QRectF R(double x, double y, double b, double h) {
    return {x * U, y * U, b * U, h * U};
}

// Builds bands in report units with the sheet's font families.
class Setzer {
public:
    explicit Setzer(const TDatenblattQuelle& q) : q_(q) {}

    TBerichtBand Band(const char* name, double hoehe) const {
        TBerichtBand b;
        b.name = QLatin1String(name);
        b.hoehe = hoehe * U;
        return b;
    }
    TBerichtFeld& Text(TBerichtBand& b, const char* name, const QRectF& rechteck, const QString& text,
                       int pixel = 13, Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter) const {
        TBerichtFeld f;
        f.name = QLatin1String(name);
        f.rechteck = R(rechteck.x(), rechteck.y(), rechteck.width(), rechteck.height());
        f.text = text;
        f.punkt = Punkt(pixel);
        f.ausrichtung = ausrichtung;
        f.schrift = q_.schrift;
        b.felder.push_back(std::move(f));
        return b.felder.back();
    }
    // A stretching text: as many lines as it needs.
    TBerichtFeld& Umbruch(TBerichtBand& b, const char* name, const QRectF& rechteck, const QString& text,
                          int pixel = 13, Qt::Alignment ausrichtung = Qt::AlignLeft) const {
        TBerichtFeld& f = Text(b, name, rechteck, text, pixel, ausrichtung | Qt::AlignTop);
        f.umbrechen = true;
        return f;
    }
    // A band of one stretching text, `abstand` units under it; long texts continue on the next page.
    TBerichtBand Absatz(const char* name, const QString& text, int pixel, double abstand, bool fett = false,
                        bool unterstrichen = false) const {
        TBerichtBand b = Band(name, 0);
        TBerichtFeld& f = Umbruch(b, name, {0, 0, kBreite, 0}, text, pixel);
        f.fett = fett;
        f.unterstrichen = unterstrichen;
        b.hoehe = abstand * U;
        b.teilbar = true;
        return b;
    }
    TBerichtBand Titel(const QString& text) const {
        TBerichtBand b = Band("Titel", 30);
        TBerichtFeld& f = Text(b, "Titel", {0, 8, kBreite, 18}, text);
        f.fett = true;
        f.unterstrichen = true;
        b.mitNaechstem = true;
        return b;
    }

private:
    const TDatenblattQuelle& q_;
};

// Page header: the sender at the left; date, person responsible and the page line at the right.
TBerichtBand Kopf(const Setzer& s, const TBrief& brief) {
    TBerichtBand b = s.Band("PageHeader", 62);
    constexpr double rechts = 250;
    s.Umbruch(b, "Absender", {0, 0, kBreite - rechts - 20, 51}, brief.absender);
    const double x = kBreite - rechts;
    const Qt::Alignment r = Qt::AlignRight | Qt::AlignVCenter;
    s.Text(b, "Datum", {x, 0, rechts, 17}, brief.datum, 13, r);
    s.Text(b, "Zustaendig", {x, 17, rechts, 17}, brief.zustaendig, 13, r);
    s.Text(b, "Seite", {x, 34, rechts, 17}, brief.seite + QStringLiteral(" [Page#]/[TotalPages#]"), 13, r);
    return b;
}

TBerichtBand Empfaenger(const Setzer& s, const TBrief& brief) {
    TBerichtBand b = s.Band("Empfaenger", 81);
    s.Umbruch(b, "Empfaenger", {0, 4, 420, 65}, brief.empfaenger);
    return b;
}

TBerichtBand Fuss(const Setzer& s, const TDatenblattQuelle& q) {
    TBerichtBand b = s.Band("PageFooter", 16);
    s.Text(b, "Vorbehalten", {0, 4, kBreite, 12}, q.vorbehalten, 8, Qt::AlignRight | Qt::AlignVCenter);
    return b;
}

// The article: its designation in bold, the refrigerant, the program and the maker's logo.
TBerichtBand Artikel(const Setzer& s, const TDatenblattQuelle& q) {
    TBerichtBand b = s.Band("Artikel", 72);
    constexpr double regel = 532, logoBreite = 108, logoHoehe = 58;
    s.Text(b, "Bezeichnung", {0, 4, 400, 22}, q.bezeichnung, 16).fett = true;
    s.Text(b, "KaeltemittelText", {0, 28, 150, 17}, q.kaeltemittelText);
    s.Text(b, "Kaeltemittel", {150, 28, 250, 17}, q.kaeltemittel);
    s.Text(b, "Programm", {regel - 130, 28, 130, 17}, q.programm, 13, Qt::AlignRight | Qt::AlignVCenter);
    b.linien.push_back(QLineF(0, 50 * U, regel * U, 50 * U));
    const QRectF logo = R(kBreite - logoBreite, 0, logoBreite, logoHoehe);
    if (!q.logo.isNull()) {
        b.bilder.push_back({q.logo, {}, logo, Qt::AlignRight | Qt::AlignVCenter});
    } else {
        TBerichtFeld& name = s.Text(b, "Hersteller", {kBreite - logoBreite, 0, logoBreite, logoHoehe},
                                    QStringLiteral("OSTREL"), 22, Qt::AlignRight | Qt::AlignVCenter);
        name.fett = true;
        name.farbe = CyanBlau();
    }
    return b;
}

// A label / value / unit row of the operating point, in a box starting at x.
void WertZeile(const Setzer& s, TBerichtBand& b, double x, double y, const TDatenblattWert& w) {
    constexpr double text = 206, wert = 64, einheit = 70;
    s.Text(b, "Text", {x + 4, y, text, 19}, w.text);
    // Values end at the same place; one without a unit (the motor's voltage) may reach into the
    // caption's place instead.
    const double mehr = w.einheit.isEmpty() ? einheit : 0;
    s.Text(b, "Wert", {x + 4 + text + 2 - mehr, y, wert + mehr, 19}, w.wert, 13,
           Qt::AlignRight | Qt::AlignVCenter);
    s.Text(b, "Einheit", {x + 4 + text + 2 + wert + 4, y, einheit - 4, 19}, w.einheit);
}

void Leistungsdaten(const Setzer& s, const TDatenblattQuelle& q, std::vector<TBerichtBand>& baender) {
    constexpr double luecke = 12, zeile = 19;
    const double box = (kBreite - luecke) / 2;
    TBerichtBand b = s.Band("Betriebspunkt", 8 * zeile + 8 + 6);
    b.rahmen.push_back(R(0, 0, box, 8 * zeile + 8));
    b.rahmen.push_back(R(box + luecke, 0, box, 8 * zeile + 8));
    for (int i = 0; i < 8; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        WertZeile(s, b, 0, 4 + i * zeile, q.links[k]);
        WertZeile(s, b, box + luecke, 4 + i * zeile, q.rechts[k]);
    }
    baender.push_back(std::move(b));
    if (!q.kaeltemittelHinweis.isEmpty())
        baender.push_back(s.Absatz("Kaeltemittelhinweis", q.kaeltemittelHinweis, 13, 6));
}

void TechnischeDaten(const Setzer& s, const TDatenblattQuelle& q, std::vector<TBerichtBand>& baender) {
    const double halb = kBreite / 2;
    for (const auto& [name, wert] : q.technischeDaten) {
        TBerichtBand b = s.Band("TechnischeDaten", 17);
        s.Umbruch(b, "Feld1", {0, 0, halb - 8, 17}, name);
        s.Umbruch(b, "Feld2", {halb, 0, halb, 17}, wert);
        baender.push_back(std::move(b));
    }
    if (q.bemerkungen.isEmpty()) return;
    TBerichtBand titel = s.Absatz("Bemerkungen", q.bemerkungenTitel, 13, 4, true, true);
    titel.felder.front().rechteck.moveTop(10 * U);
    titel.teilbar = false;
    titel.mitNaechstem = true;
    baender.push_back(std::move(titel));
    // Each remark is followed by an empty line.
    for (const QString& text : q.bemerkungen)
        baender.push_back(s.Absatz("Bemerkung", text, 11, 14));
}

void Einsatzgrenzen(const Setzer& s, const TDatenblattQuelle& q, std::vector<TBerichtBand>& baender) {
    TBerichtBand b = s.Band("Diagramm", 249 + 8);
    b.bilder.push_back(
        {q.diagramm.bild, q.diagramm.zeichnen, R(0, 0, 342, 249), Qt::AlignLeft | Qt::AlignTop});
    baender.push_back(std::move(b));
    for (const TDatenblattLegende& l : q.diagramm.legende) {
        if (l.text.isEmpty()) continue;
        TBerichtBand zeile = s.Band("Legende", 21);
        zeile.flaechen.push_back({R(0, 3, 28, 15), l.farbe, true});
        s.Umbruch(zeile, "Legende", {36, 2, kBreite - 36, 17}, l.text);
        baender.push_back(std::move(zeile));
    }
}

// The diagram with its legend rows beside it, in one band, as the window's page shows them.
void EinsatzgrenzenDaneben(const Setzer& s, const TDatenblattQuelle& q, std::vector<TBerichtBand>& baender) {
    TBerichtBand b = s.Band("Diagramm", 249 + 8);
    b.bilder.push_back(
        {q.diagramm.bild, q.diagramm.zeichnen, R(0, 0, 342, 249), Qt::AlignLeft | Qt::AlignTop});
    double y = 24;
    for (const TDatenblattLegende& l : q.diagramm.legende) {
        if (l.text.isEmpty()) continue;
        b.flaechen.push_back({R(356, y + 1, 28, 15), l.farbe, true});
        s.Umbruch(b, "Legende", {392, y, kBreite - 392, 17}, l.text);
        y += 30;
    }
    baender.push_back(std::move(b));
}

// Two lists side by side under their titles, one band (scope of delivery and accessories).
void ListenNebeneinander(const Setzer& s, const std::array<std::pair<QString, QStringList>, 2>& listen,
                         std::vector<TBerichtBand>& baender) {
    TBerichtBand b = s.Band("Listen", 30);
    const double halb = kBreite / 2;
    for (std::size_t i = 0; i < listen.size(); ++i) {
        const double x = i * halb;
        TBerichtFeld& titel = s.Text(b, "Titel", {x, 8, halb - 8, 18}, listen[i].first);
        titel.fett = true;
        titel.unterstrichen = true;
        s.Umbruch(b, "Liste", {x, 30, halb - 8, 0}, listen[i].second.join(QLatin1Char('\n')), 12);
    }
    b.hoehe = 34 * U;
    baender.push_back(std::move(b));
}

void Liste(const Setzer& s, const QStringList& texte, std::vector<TBerichtBand>& baender) {
    for (const QString& t : texte)
        baender.push_back(s.Absatz("Feld1", t, 12, 4));
}

// A picture band of the given size in units, at the left.
TBerichtBand BildBand(const Setzer& s, const char* name, const QImage& bild, QSizeF box, double abstand) {
    TBerichtBand b = s.Band(name, box.height() + abstand);
    b.bilder.push_back({bild, {}, R(0, 0, box.width(), box.height()), Qt::AlignLeft | Qt::AlignTop});
    return b;
}

void Masse(const Setzer& s, const TDatenblattQuelle& q, double raum, std::vector<TBerichtBand>& baender) {
    baender.push_back(
        BildBand(s, "Zeichnung", q.zeichnung, ZeichnungsBox(q.zeichnung.size(), kBreite, raum - 8), 8));
    baender.push_back(s.Titel(q.seiten[kMasse - 1].titel));
    constexpr double erste = 130;
    const double spalte = (kBreite - erste) / 2;
    for (const QStringList& z : q.anschluesse) {
        TBerichtBand b = s.Band("Masse", 17);
        s.Umbruch(b, "Feld1", {0, 0, erste - 6, 17}, z.value(0));
        s.Umbruch(b, "Feld2", {erste, 0, spalte - 6, 17}, z.value(1));
        s.Umbruch(b, "Feld3", {erste + spalte, 0, spalte, 17}, z.value(2));
        baender.push_back(std::move(b));
    }
    if (!q.anschlussFussnote.isEmpty()) baender.push_back(s.Absatz("Fussnote", q.anschlussFussnote, 13, 4));
}

void Produktfoto(const Setzer& s, const TDatenblattQuelle& q, double raum,
                 std::vector<TBerichtBand>& baender) {
    TBerichtBand b = BildBand(s, "Foto", q.foto, FotoBox(q.foto.size(), kBreite, raum - 30), 6);
    b.mitNaechstem = true;
    baender.push_back(std::move(b));
    TBerichtBand titel = s.Absatz("Fototitel", q.fotoTitel, 11, 4, true);
    titel.teilbar = false;
    baender.push_back(std::move(titel));
}

// The performance table: a copy of the window's grid without its first column, cell by cell.
// A value row of the grid with no value in it: the empty row of a compressor's group (the condensing
// temperature of a unit), or a point outside the envelope.
bool OhneWerte(const QStringList& zeile) {
    for (qsizetype c = 3; c < zeile.size(); ++c)
        if (!zeile[c].trimmed().isEmpty()) return false;
    return true;
}

void TabelleLeistungsdaten(const Setzer& s, const TDatenblattQuelle& q, std::vector<TBerichtBand>& baender,
                           bool kompakt = false) {
    const TDatenblattTabelle& t = q.tabelle;
    for (const TDatenblattWert& w : q.tabellenBedingungen) {
        TBerichtBand b = s.Band("Bedingung", 19);
        WertZeile(s, b, -4, 0, w);
        baender.push_back(std::move(b));
    }
    std::size_t spalten = 0;
    for (const QStringList& z : t.zellen)
        spalten = std::max(spalten, static_cast<std::size_t>(z.size()));
    if (spalten < 2) return;
    // Neighbouring cells share their border; a table wider than the page is narrowed to fit it.
    double cw = t.spaltenBreite;
    const double rh = t.zeilenHoehe;
    const double breite = (cw - 1) * static_cast<double>(spalten - 1) + 1;
    if (breite > kBreite) cw = (kBreite - 1) / static_cast<double>(spalten - 1) + 1;
    const QColor blau = FensterBlau();
    const auto zeile = [&](TBerichtBand& b, const QStringList& zellen, double y, bool kopf, std::size_t g) {
        for (std::size_t c = 1; c < spalten; ++c) {
            const double x = (cw - 1) * static_cast<double>(c - 1);
            QColor farbe = q.knopfFarbe;
            if (!kopf && c >= 3) farbe = g % 2 == 1 ? blau : q.hinweisFarbe;
            b.flaechen.push_back({R(x, y, cw, rh), farbe, true});
            const Qt::Alignment a = (c <= 2 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
            s.Text(b, "Feld", {x + 1, y + 2, cw - 3, rh - 4}, zellen.value(static_cast<int>(c)), 11, a);
        }
    };
    TBerichtBand kopf = s.Band("Tabellenkopf", 0);
    kopf.mitNaechstem = true;
    double y = 0;
    for (std::size_t g = 0; g < t.zellen.size(); ++g)
        if (t.Art(g) == TTabellenZeile::Kopf) {
            zeile(kopf, t.zellen[g], y, true, g);
            y += rh - 1;
        }
    kopf.hoehe = (y + 1) * U;
    if (y > 0) baender.push_back(std::move(kopf));
    for (std::size_t g = 0; g < t.zellen.size(); ++g)
        if (t.Art(g) == TTabellenZeile::Werte && !(kompakt && OhneWerte(t.zellen[g]))) {
            TBerichtBand b = s.Band("Tabellenzeile", rh - 1);
            zeile(b, t.zellen[g], 0, false, g);
            baender.push_back(std::move(b));
        }
}

bool Vorhanden(const TDatenblattQuelle& q, int nr) {
    if (nr == kEinsatzgrenzen) return q.diagramm.Vorhanden();
    if (nr == kTabelleLeistungsdaten) return q.tabelle.Vorhanden();
    if (nr == kMasse) return !q.zeichnung.isNull();
    if (nr == kProduktfoto) return !q.foto.isNull();
    return true;
}

QSizeF Einpassen(QSizeF box, double breite, double hoehe) {
    if (box.width() > breite || box.height() > hoehe)
        box = box.scaled(QSizeF(breite, std::max(1.0, hoehe)), Qt::KeepAspectRatio);
    return box;
}

// The content of section `nr` under its title; pictures made to fit a page's `raum` units.
void Inhalt(const Setzer& s, const TDatenblattQuelle& q, int nr, double raum,
            std::vector<TBerichtBand>& baender) {
    switch (nr) {
    case kLeistungsdaten:
        Leistungsdaten(s, q, baender);
        break;
    case kTechnischeDaten:
        TechnischeDaten(s, q, baender);
        break;
    case kEinsatzgrenzen:
        Einsatzgrenzen(s, q, baender);
        break;
    case kLieferumfang:
        Liste(s, q.lieferumfang, baender);
        break;
    case kZubehoer:
        Liste(s, q.zubehoer, baender);
        break;
    case kMasse:
        Masse(s, q, raum, baender);
        break;
    case kProduktfoto:
        Produktfoto(s, q, raum, baender);
        break;
    case kTabelleLeistungsdaten:
        TabelleLeistungsdaten(s, q, baender);
        break;
    }
}

// Bands from..to (excluded) go onto one page together when they fit on one: a box, a table or a
// picture with its caption is not torn apart.
void Zusammenhalten(std::vector<TBerichtBand>& baender, std::size_t von, std::size_t bis) {
    for (std::size_t i = von; i + 1 < bis && i + 1 < baender.size(); ++i)
        baender[i].mitNaechstem = true;
}

// The compact sheet: the letter blocks, then the sections one after another on as few pages as
// they need, each section's box, table or picture kept whole on a page where it fits on one.
// Pictures are made smaller than on a page of their own (the drawing half a page, the photo a
// third), so that they leave room for what follows.
TBerichtAbschnitt KompaktAbschnitt(const Setzer& s, const TDatenblattQuelle& q, const TBrief& brief,
                                   const std::vector<int>& gedruckt, double raum) {
    TBerichtAbschnitt a;
    a.kopf = Kopf(s, brief);
    a.fuss = Fuss(s, q);
    a.seitenKopf.push_back(Empfaenger(s, brief));
    if (!brief.betreff.isEmpty()) a.baender.push_back(s.Absatz("Betreff", brief.betreff, 13, 10, true));
    if (!brief.text.isEmpty()) a.baender.push_back(s.Absatz("Text", brief.text, 13, 12));
    a.baender.push_back(Artikel(s, q));
    const auto gedrucktNr = [&](int nr) {
        return std::find(gedruckt.begin(), gedruckt.end(), nr) != gedruckt.end();
    };
    for (int nr : gedruckt) {
        std::size_t titel = a.baender.size();
        const QString& ueberschrift = q.seiten[static_cast<std::size_t>(nr - 1)].titel;
        // Scope of delivery and accessories, both short lists, stand side by side.
        if (nr == kLieferumfang && gedrucktNr(kZubehoer)) {
            ListenNebeneinander(
                s, {{{ueberschrift, q.lieferumfang}, {q.seiten[kZubehoer - 1].titel, q.zubehoer}}},
                a.baender);
            continue;
        }
        if (nr == kZubehoer && gedrucktNr(kLieferumfang)) continue;
        a.baender.push_back(s.Titel(ueberschrift));
        const double bildRaum = nr == kMasse ? raum / 3 : nr == kProduktfoto ? raum / 5 : raum;
        if (nr == kEinsatzgrenzen)
            EinsatzgrenzenDaneben(s, q, a.baender);
        else if (nr == kTabelleLeistungsdaten)
            TabelleLeistungsdaten(s, q, a.baender, true);
        else
            Inhalt(s, q, nr, bildRaum, a.baender);
        std::size_t ende = a.baender.size();
        // The drawing stays with its title, the connections are a table of their own.
        if (nr == kMasse) {
            Zusammenhalten(a.baender, titel, titel + 2);
            titel += 2;
        }
        // The remarks of the technical data are text that may run on; the list above them is the
        // table kept whole.
        if (nr == kTechnischeDaten)
            for (std::size_t i = titel; i < a.baender.size(); ++i)
                if (a.baender[i].name == QLatin1String("Bemerkungen")) {
                    ende = i;
                    break;
                }
        // Lists of scope and accessories run on like text: only the title keeps with the first row.
        if (nr != kLieferumfang && nr != kZubehoer) Zusammenhalten(a.baender, titel, ende);
    }
    return a;
}

} // namespace

const TBerichtRaender kDatenblattRaender{40 * kEinheit, 40 * kEinheit, 50 * kEinheit, 60 * kEinheit};

TTabellenZeile TDatenblattTabelle::Art(std::size_t zeile) const {
    if (zeile < arten.size()) return arten[zeile];
    if (!arten.empty()) return TTabellenZeile::Werte;
    return zeile < static_cast<std::size_t>(kKopfZeilen) ? TTabellenZeile::Kopf : TTabellenZeile::Werte;
}

std::vector<int> DatenblattGedruckt(const TDatenblattQuelle& q, const TBrief& brief) {
    std::vector<int> nummern;
    for (int nr = 1; nr <= kDatenblattAbschnitte; ++nr) {
        const std::size_t i = static_cast<std::size_t>(nr - 1);
        // The performance section has no page of its own in the window: its box alone decides.
        const bool sichtbar = nr == kLeistungsdaten || q.seiten[i].sichtbar;
        if (brief.abschnitte[i] && sichtbar && Vorhanden(q, nr)) nummern.push_back(nr);
    }
    return nummern;
}

QSizeF ZeichnungsBox(QSize pixel, double breite, double hoehe) {
    if (pixel.isEmpty()) return {0, 0};
    QSizeF box(pixel);
    if (pixel.height() > 500) box = QSizeF(std::floor(500.0 * pixel.width() / pixel.height()), 500);
    return Einpassen(box, breite, hoehe);
}

QSizeF FotoBox(QSize pixel, double breite, double hoehe) {
    if (pixel.isEmpty()) return {0, 0};
    return Einpassen(QSizeF(std::floor(372.0 * pixel.width() / pixel.height()), 372), breite, hoehe);
}

std::vector<TBerichtAbschnitt> DatenblattAbschnitte(const TDatenblattQuelle& q, const TBrief& brief,
                                                    double seitenHoehe) {
    const Setzer s(q);
    std::vector<TBerichtAbschnitt> abschnitte;
    const std::vector<int> gedruckt = DatenblattGedruckt(q, brief);
    if (gedruckt.empty()) return abschnitte;
    TBerichtBand kopf = Kopf(s, brief), empfaenger = Empfaenger(s, brief), fuss = Fuss(s, q);
    TBerichtBand betreff = s.Absatz("Betreff", brief.betreff, 13, 10, true);
    // The room for the content of a page, mm: pictures are made to fit it.
    for (TBerichtBand* b : {&kopf, &empfaenger, &fuss, &betreff})
        BandDehnen(*b);
    const double raum = (seitenHoehe - kDatenblattRaender.oben - kDatenblattRaender.unten - kopf.hoehe -
                         empfaenger.hoehe - fuss.hoehe) /
                            U -
                        30; // the section title above the picture

    if (brief.kompakt) return {KompaktAbschnitt(s, q, brief, gedruckt, raum)};

    for (int nr : gedruckt) {
        TBerichtAbschnitt a;
        a.kopf = kopf;
        a.fuss = fuss;
        a.seitenKopf.push_back(empfaenger);
        const bool erster = nr == gedruckt.front();
        // In the performance section the subject belongs to every page's header.
        const bool betreffImKopf = nr == kLeistungsdaten;
        if (erster && !brief.betreff.isEmpty()) {
            if (betreffImKopf) {
                TBerichtBand kopfBetreff = betreff;
                kopfBetreff.teilbar = false;
                a.seitenKopf.push_back(std::move(kopfBetreff));
            } else {
                a.baender.push_back(betreff);
            }
        }
        if (erster) {
            if (!brief.text.isEmpty()) a.baender.push_back(s.Absatz("Text", brief.text, 13, 12));
            a.baender.push_back(Artikel(s, q));
        }
        a.baender.push_back(s.Titel(q.seiten[static_cast<std::size_t>(nr - 1)].titel));
        Inhalt(s, q, nr, raum, a.baender);
        abschnitte.push_back(std::move(a));
    }
    return abschnitte;
}

std::vector<TBerichtSeite> DatenblattSeiten(const TDatenblattQuelle& q, const TBrief& brief,
                                            double seitenHoehe) {
    return BerichtSetzen(DatenblattAbschnitte(q, brief, seitenHoehe), seitenHoehe, kDatenblattRaender);
}

bool DatenblattPdf(const QString& datei, const TDatenblattQuelle& q, const TBrief& brief, QString* fehler) {
    if (DatenblattGedruckt(q, brief).empty()) {
        if (fehler) *fehler = DatenblattOhneAbschnitt();
        return false;
    }
    return BerichtPdf(
        datei, q.bezeichnung, [&](double hoehe) { return DatenblattSeiten(q, brief, hoehe); },
        kDatenblattRaender, fehler);
}

QString DatenblattOhneAbschnitt() {
    return Datenblatt::tr("Keiner der gewählten Abschnitte kann gedruckt werden.");
}

QString DatenblattDateiname(const QString& bezeichnung) {
    QString name = bezeichnung.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty()) name = QStringLiteral("Datenblatt");
    return name + QStringLiteral(".pdf");
}
