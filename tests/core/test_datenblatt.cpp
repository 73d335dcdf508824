// The data sheet on hand-built snapshots of the technical-data window: which sections print, where
// the letter blocks go, how pages break and are numbered, the sizes of the pictures, the copy of
// the performance table, the font rule, and the PDF as the poppler tools read it. The report unit
// underneath: stretching texts, bands kept together, divided or cut.
#include "Bericht.h"
#include "Datenblatt.h"
#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <set>

namespace {

constexpr double U = kEinheit;
const double kDruckBreite = kA4Breite - kDatenblattRaender.links - kDatenblattRaender.rechts; // mm

QImage Bild(int breite, int hoehe, QColor farbe = Qt::darkCyan) {
    QImage b(breite, hoehe, QImage::Format_RGB32);
    b.fill(farbe);
    return b;
}

// A snapshot with something in every section: two lines of technical values with a remark, a
// diagram, three scope and two accessory texts, a drawing, a photo and a performance grid of six
// columns (two heading rows, five value rows).
TDatenblattQuelle Quelle() {
    TDatenblattQuelle q;
    q.bezeichnung = "QNX3/236-4";
    q.kaeltemittelText = "Kältemittel";
    q.kaeltemittel = "R404A, R507";
    q.programm = "Selkon 8.1 ";
    q.schrift = {"Liberation Sans", "Noto Sans CJK SC"};
    q.vorbehalten = "Änderungen vorbehalten.";
    const char* titel[] = {
        "Leistungsdaten", "Techn. Daten",        "Einsatzgrenzen", "Lieferumfang",
        "Zubehör",        "Maße und Anschlüsse", "Produktfoto",    "Tabelle Leistungsdaten"};
    for (int i = 0; i < kDatenblattAbschnitte; ++i)
        q.seiten[static_cast<std::size_t>(i)] = {titel[i], true};
    q.links[0] = {"Motor", "400V Y/D", ""};
    q.links[1] = {"Frequenz", "50", "Hz"};
    q.rechts[0] = {"Verdichterkälteleistung", "12,55", "kW"};
    q.technischeDaten = {{"Hubvolumen (1450 1/min)    1)", "23,6  m³/h"}, {"Zylinderzahl", "4"}};
    q.bemerkungenTitel = "Bemerkungen:";
    q.bemerkungen = {"1)\r\nWerte bei 50 Hz."};
    q.diagramm.bild = Bild(1368, 976);
    q.diagramm.legende = {{"Zulässig", Qt::red}, {"", Qt::green}, {"Mit Zusatzkühlung", Qt::blue}};
    q.lieferumfang = {"Saugabsperrventil", "Ölfüllung", "Schwingungsdämpfer"};
    q.zubehoer = {"Anlaufentlastung", "Schalldämmhaube"};
    q.zeichnung = Bild(400, 300);
    q.anschluesse = {{"SL", "Saugleitung", "22 mm"}, {"DL", "Druckleitung", "16 mm"}};
    q.foto = Bild(517, 400, Qt::darkGreen);
    q.fotoTitel = "Abbildung ähnlich";
    q.tabelle.zellen = {{"", "", "", "-10", "-5", "0"},     {"", "tc", "", "°C", "°C", "°C"},
                        {"", "30", "Qo", "10", "12", "14"}, {"", "30", "P", "4", "4,5", "5"},
                        {"", "40", "Qo", "8", "10", "12"},  {"", "40", "P", "5", "5,5", "6"},
                        {"", "50", "Qo", "6", "8", "10"}};
    return q;
}

TBrief Brief(std::initializer_list<int> abschnitte) {
    TBrief b;
    b.absender = "Ostrel Kältetechnik\nIndustriestraße 12";
    b.empfaenger = "Kälte Müller KG\nHauptstraße 5\n80331 München";
    b.betreff = "Angebot";
    b.text = "Sehr geehrte Damen und Herren,\nanbei das Datenblatt.";
    b.datum = "14.05.2024";
    b.zustaendig = "Schmidt";
    b.abschnitte.fill(false);
    for (int nr : abschnitte)
        b.abschnitte[static_cast<std::size_t>(nr - 1)] = true;
    return b;
}

QStringList Namen(const std::vector<TBerichtBand>& baender) {
    QStringList l;
    for (const TBerichtBand& b : baender)
        l << b.name;
    return l;
}

// The bands of a page, the fixed ones (header, footer) left out.
QString Seite(const TBerichtSeite& s) {
    return Namen(s.daten).join(' ');
}

class Datenblatt : public ::testing::Test {
protected:
    void SetUp() override { EnsureGuiApplication(); }
};

} // namespace

TEST_F(Datenblatt, ASectionPrintsWhenTickedShownAndNotEmpty) {
    struct Fall {
        const char* name;
        std::initializer_list<int> angekreuzt;
        std::initializer_list<int> verborgen; // pages the window does not show
        bool diagramm, tabelle;
        std::vector<int> gedruckt;
    };
    const Fall faelle[] = {
        {"alle", {1, 2, 3, 4, 5, 6, 7, 8}, {}, true, true, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"nur Lieferumfang", {4}, {}, true, true, {4}},
        {"verborgene Seite", {2, 3}, {2}, true, true, {3}},
        // The operating point has no page of its own: its box alone decides.
        {"Leistungsdaten ohne Seite", {1}, {1}, true, true, {1}},
        {"ohne Diagramm und Tabelle", {1, 3, 8}, {}, false, false, {1}},
        {"nichts druckbar", {6, 7}, {6, 7}, true, true, {}},
        {"nichts angekreuzt", {}, {}, true, true, {}},
    };
    for (const Fall& f : faelle) {
        TDatenblattQuelle q = Quelle();
        for (int nr : f.verborgen)
            q.seiten[static_cast<std::size_t>(nr - 1)].sichtbar = false;
        if (!f.diagramm) q.diagramm.bild = QImage();
        if (!f.tabelle) q.tabelle.zellen.clear();
        const TBrief b = Brief(f.angekreuzt);
        EXPECT_EQ(DatenblattGedruckt(q, b), f.gedruckt) << f.name;
        EXPECT_EQ(DatenblattAbschnitte(q, b).size(), f.gedruckt.size()) << f.name;
        // A section that is not printed contributes no page.
        if (f.gedruckt.empty()) {
            EXPECT_TRUE(DatenblattSeiten(q, b).empty()) << f.name;
        }
    }
}

TEST_F(Datenblatt, TheLetterBlocksStartTheFirstPrintedSectionOnly) {
    struct Fall {
        const char* name;
        std::initializer_list<int> angekreuzt, verborgen;
        QString betreff, text;
        // Bands under each section's header on every page, and the first bands of each section.
        QStringList seitenKopf, anfang;
    };
    const Fall faelle[] = {
        // In the performance section the subject belongs to the header of its pages.
        {"mit Leistungsdaten",
         {1, 4},
         {},
         "Angebot",
         "Text",
         {"Empfaenger Betreff", "Empfaenger"},
         {"Text Artikel Titel Betriebspunkt", "Titel Feld1"}},
        {"nur Lieferumfang",
         {4},
         {},
         "Angebot",
         "Text",
         {"Empfaenger"},
         {"Betreff Text Artikel Titel Feld1"}},
        // The first ticked section is not printed: the next printed one carries the blocks.
        {"erste verborgen",
         {2, 3, 5},
         {2},
         "Angebot",
         "Text",
         {"Empfaenger", "Empfaenger"},
         {"Betreff Text Artikel Titel Diagramm", "Titel Feld1"}},
        // Empty subject and text leave no gap; the article is always named.
        {"ohne Betreff und Text", {5}, {}, "", "", {"Empfaenger"}, {"Artikel Titel Feld1"}},
        {"Leistungsdaten ohne Betreff",
         {1},
         {},
         "",
         "x",
         {"Empfaenger"},
         {"Text Artikel Titel Betriebspunkt"}},
    };
    for (const Fall& f : faelle) {
        TDatenblattQuelle q = Quelle();
        for (int nr : f.verborgen)
            q.seiten[static_cast<std::size_t>(nr - 1)].sichtbar = false;
        TBrief b = Brief(f.angekreuzt);
        b.betreff = f.betreff;
        b.text = f.text;
        const std::vector<TBerichtAbschnitt> a = DatenblattAbschnitte(q, b);
        ASSERT_EQ(a.size(), static_cast<std::size_t>(f.anfang.size())) << f.name;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(Namen(a[i].seitenKopf).join(' '), f.seitenKopf[static_cast<int>(i)])
                << f.name << " " << i;
            const QString anfang =
                Namen(a[i].baender).mid(0, f.anfang[static_cast<int>(i)].count(' ') + 1).join(' ');
            EXPECT_EQ(anfang, f.anfang[static_cast<int>(i)]) << f.name << " " << i;
        }
    }
}

TEST_F(Datenblatt, ALongListContinuesWithHeaderRecipientAndFooterOnly) {
    TDatenblattQuelle q = Quelle();
    q.lieferumfang.clear();
    for (int i = 1; i <= 70; ++i)
        q.lieferumfang << QStringLiteral("Teil %1").arg(i);
    const std::vector<TBerichtSeite> seiten = DatenblattSeiten(q, Brief({4}));
    ASSERT_EQ(seiten.size(), 2u);
    EXPECT_TRUE(Seite(seiten[0]).startsWith("Empfaenger Betreff Text Artikel Titel Feld1"))
        << Seite(seiten[0]).toStdString();
    EXPECT_TRUE(Seite(seiten[1]).startsWith("Empfaenger Feld1")) << Seite(seiten[1]).toStdString();
    EXPECT_FALSE(Seite(seiten[1]).contains(QRegularExpression("Betreff|Text|Artikel|Titel")));
    // Every entry once, in order.
    QStringList texte;
    for (const TBerichtSeite& s : seiten)
        for (const TBerichtBand& b : s.daten)
            if (b.name == "Feld1") texte << b.felder.front().text;
    EXPECT_EQ(texte, q.lieferumfang);
    for (const TBerichtSeite& s : seiten) {
        EXPECT_EQ(s.kopf.Feld("Absender")->text, "Ostrel Kältetechnik\nIndustriestraße 12");
        EXPECT_EQ(s.fuss.Feld("Vorbehalten")->text, q.vorbehalten);
    }
}

TEST_F(Datenblatt, ThePageLineCountsThePrintedPagesOfTheWholeSheet) {
    TDatenblattQuelle q = Quelle();
    q.seiten[kTechnischeDaten - 1].sichtbar = false;
    TBrief b = Brief({1, 2, 3, 4, 5, 6, 7, 8});
    b.seite = "Page";
    const std::vector<TBerichtSeite> seiten = DatenblattSeiten(q, b);
    // Each of the seven printed sections starts a page of its own.
    ASSERT_EQ(seiten.size(), 7u);
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        EXPECT_EQ(seiten[i].kopf.Feld("Seite")->text, QStringLiteral("Page %1/7").arg(i + 1));
        EXPECT_EQ(seiten[i].kopf.Feld("Datum")->text, "14.05.2024");
        EXPECT_EQ(seiten[i].kopf.Feld("Zustaendig")->text, "Schmidt");
    }
}

TEST_F(Datenblatt, PicturesKeepTheirRulesAndFitThePrintableWidth) {
    const double breite = kDruckBreite / U; // 713.7 units
    struct Fall {
        const char* name;
        QSize pixel;
        QSizeF zeichnung, foto; // units
    };
    const Fall faelle[] = {
        // Above 500 pixels high: 500 units high, the width in proportion, its fraction cut off.
        {"1000 x 800", {1000, 800}, {625, 500}, {465, 372}},
        {"700 x 600", {700, 600}, {583, 500}, {434, 372}},
        {"300 x 200", {300, 200}, {300, 200}, {558, 372}},
        {"Demobild", {517, 400}, {517, 400}, {480, 372}},
        // Wider than the page: narrowed to its width, the proportions kept.
        {"2000 x 400", {2000, 400}, {breite, breite / 5}, {breite, breite / 5}},
        {"1000 x 200", {1000, 200}, {breite, breite / 5}, {breite, breite / 5}},
        {"leer", {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Fall& f : faelle) {
        const QSizeF z = ZeichnungsBox(f.pixel, breite, 1000);
        EXPECT_NEAR(z.width(), f.zeichnung.width(), 0.01) << f.name;
        EXPECT_NEAR(z.height(), f.zeichnung.height(), 0.01) << f.name;
        const QSizeF b = FotoBox(f.pixel, breite, 1000);
        EXPECT_NEAR(b.width(), f.foto.width(), 0.01) << f.name;
        EXPECT_NEAR(b.height(), f.foto.height(), 0.01) << f.name;
    }
    // Higher than the page's room: lowered to it.
    const QSizeF hoch = ZeichnungsBox({400, 4000}, breite, 300);
    EXPECT_NEAR(hoch.height(), 300, 0.01);
    EXPECT_NEAR(hoch.width(), 30, 0.01);
}

TEST_F(Datenblatt, ThePerformanceTableCopiesTheGridWithoutItsFirstColumn) {
    TDatenblattQuelle q = Quelle();
    q.tabelle.spaltenBreite = 60;
    q.tabelle.zeilenHoehe = 20;
    q.tabellenBedingungen = {
        {{"Frequenz", "50", "Hz"}, {"Unterkühlung", "0", "K"}, {"Sauggastemperatur", "20,0", "°C"}}};
    const std::vector<TBerichtAbschnitt> a = DatenblattAbschnitte(q, Brief({8}));
    ASSERT_EQ(a.size(), 1u);
    std::vector<const TBerichtBand*> kopf, zeilen;
    QStringList bedingungen;
    for (const TBerichtBand& b : a[0].baender) {
        if (b.name == "Tabellenkopf") kopf.push_back(&b);
        if (b.name == "Tabellenzeile") zeilen.push_back(&b);
        if (b.name == "Bedingung")
            bedingungen << b.Feld("Text")->text + " " + b.Feld("Wert")->text + " " + b.Feld("Einheit")->text;
    }
    // The conditions of the table above it.
    EXPECT_EQ(bedingungen, QStringList({"Frequenz 50 Hz", "Unterkühlung 0 K", "Sauggastemperatur 20,0 °C"}));
    ASSERT_EQ(kopf.size(), 1u);
    ASSERT_EQ(zeilen.size(), 5u);
    // Two heading rows of five grey cells, neighbours sharing their border: x = (cw - 1) (s - 1).
    ASSERT_EQ(kopf[0]->flaechen.size(), 10u);
    for (const TBerichtFlaeche& f : kopf[0]->flaechen)
        EXPECT_EQ(f.fuellung, q.knopfFarbe);
    EXPECT_NEAR(kopf[0]->flaechen[4].rechteck.left(), 59 * 4 * U, 1e-9);
    EXPECT_NEAR(kopf[0]->flaechen[5].rechteck.top(), 19 * U, 1e-9);
    EXPECT_EQ(kopf[0]->felder[1].text, "");
    EXPECT_EQ(kopf[0]->felder[2].text, "-10");
    EXPECT_EQ(kopf[0]->felder[5].text, "tc");
    // Value rows: columns 1 and 2 grey; from column 3 on grid rows 2, 4, 6 in the tooltip colour and
    // rows 3, 5 in light blue. Texts centred in columns 1 and 2, right-aligned after them.
    const QColor blau(214, 227, 247);
    for (std::size_t r = 0; r < zeilen.size(); ++r) {
        const std::size_t g = r + 2;
        const TBerichtBand& z = *zeilen[r];
        ASSERT_EQ(z.felder.size(), 5u) << g;
        for (int s = 1; s <= 5; ++s) {
            const QColor soll = s <= 2 ? q.knopfFarbe : g % 2 == 0 ? q.hinweisFarbe : blau;
            EXPECT_EQ(z.flaechen[static_cast<std::size_t>(s - 1)].fuellung, soll) << g << " " << s;
            const TBerichtFeld& feld = z.felder[static_cast<std::size_t>(s - 1)];
            EXPECT_EQ(feld.text, q.tabelle.zellen[g][s]) << g << " " << s;
            EXPECT_EQ(bool(feld.ausrichtung & Qt::AlignRight), s > 2) << g << " " << s;
        }
    }
}

TEST_F(Datenblatt, ATableWiderThanThePageIsNarrowedAndRowKindsDecideTheHeading) {
    TDatenblattQuelle q = Quelle();
    q.tabelle.spaltenBreite = 120; // 10 value columns of 120 pixels do not fit
    q.tabelle.zellen.assign(4, QStringList());
    for (QStringList& z : q.tabelle.zellen)
        for (int c = 0; c < 11; ++c)
            z << QString::number(c);
    q.tabelle.arten = {TTabellenZeile::Kopf, TTabellenZeile::Werte, TTabellenZeile::Werte,
                       TTabellenZeile::Werte};
    const std::vector<TBerichtAbschnitt> a = DatenblattAbschnitte(q, Brief({8}));
    int kopfZeilen = 0, werte = 0;
    for (const TBerichtBand& b : a[0].baender) {
        if (b.name == "Tabellenkopf") kopfZeilen += static_cast<int>(b.flaechen.size()) / 10;
        if (b.name == "Tabellenzeile") ++werte;
        for (const TBerichtFlaeche& f : b.flaechen)
            EXPECT_LE(f.rechteck.right(), kDruckBreite + 1e-6);
    }
    EXPECT_EQ(kopfZeilen, 1);
    EXPECT_EQ(werte, 3);
}

TEST_F(Datenblatt, EveryTextTakesTheWindowsFontAndNothingLiesBeyondThePage) {
    TDatenblattQuelle q = Quelle();
    // Pictures and texts larger than the page.
    q.zeichnung = Bild(3000, 5000);
    q.foto = Bild(4000, 500);
    TBrief b = Brief({1, 2, 3, 4, 5, 6, 7, 8});
    for (int i = 0; i < 150; ++i)
        b.text += QStringLiteral("\nZeile %1 eines langen Briefs, der über mehrere Seiten läuft.").arg(i);
    b.absender = QString("Absender ").repeated(40);
    const std::vector<TBerichtSeite> seiten = DatenblattSeiten(q, b);
    ASSERT_GT(seiten.size(), 9u);
    const double unten = kA4Hoehe - kDatenblattRaender.unten;
    for (const TBerichtSeite& s : seiten) {
        double y = kDatenblattRaender.oben + s.kopf.hoehe;
        std::vector<const TBerichtBand*> alle = {&s.kopf, &s.fuss};
        for (const TBerichtBand& band : s.daten) {
            y += band.hoehe;
            alle.push_back(&band);
        }
        EXPECT_LE(y, unten - s.fuss.hoehe + 1e-6) << "page " << s.nummer;
        for (const TBerichtBand* band : alle) {
            for (const TBerichtFeld& f : band->felder) {
                EXPECT_EQ(f.schrift, q.schrift) << band->name.toStdString();
                EXPECT_LE(f.rechteck.right(), kDruckBreite + 1e-6) << band->name.toStdString();
                EXPECT_LE(f.rechteck.bottom(), band->hoehe + 1e-6) << band->name.toStdString();
            }
            for (const TBerichtBild& bild : band->bilder) {
                EXPECT_LE(bild.rechteck.right(), kDruckBreite + 1e-6) << band->name.toStdString();
                EXPECT_LE(bild.rechteck.bottom(), band->hoehe + 1e-6) << band->name.toStdString();
            }
        }
    }
    // The long letter continues on the next pages, every line once.
    int zeilen = 0;
    for (const TBerichtSeite& s : seiten)
        for (const TBerichtBand& band : s.daten)
            if (band.name == "Text") zeilen += static_cast<int>(band.felder.front().text.count('\n')) + 1;
    EXPECT_GE(zeilen, 152);
}

TEST_F(Datenblatt, CaptionsAndValuesAreNeverCutInAnyLanguage) {
    // The longest captions of the window's languages, in the operating-point boxes and elsewhere.
    struct Sprache {
        const char* code;
        const char* q0;    // compressor capacity
        const char* q3;    // evaporator capacity
        const char* tzwk;  // temperature at the intermediate cooler's outlet
        const char* titel; // the performance table's title
    };
    const Sprache sprachen[] = {
        {"De", "Verdichterkälteleistung", "Verdampferkälteleistung", "Temperatur am Zwischenkühleraustritt",
         "Tabelle Leistungsdaten"},
        {"En", "Compressor refrigerating capacity", "Evaporator refrigerating capacity",
         "Temperature at the intermediate cooler outlet", "Performance data table"},
        {"Ru", "Холодопроизводительность компрессора", "Холодопроизводительность испарителя",
         "Температура на выходе из промежуточного охладителя", "Таблица рабочих характеристик"},
        {"Pl", "Wydajność chłodnicza sprężarki", "Wydajność chłodnicza parownika",
         "Temperatura na wylocie chłodnicy międzystopniowej", "Tabela danych wydajnościowych"},
        {"Fr", "Puissance frigorifique du compresseur", "Puissance frigorifique de l'évaporateur",
         "Température à la sortie du refroidisseur intermédiaire", "Tableau des performances"},
        {"Cn", "压缩机制冷量（按标准工况换算后的数值）", "蒸发器制冷量（按标准工况换算后的数值）",
         "中间冷却器出口温度（两级压缩）", "性能数据表"},
        {"Ko", "압축기 냉동 능력 (표준 조건 환산값)", "증발기 냉동 능력 (표준 조건 환산값)",
         "중간 냉각기 출구 온도 (2단 압축)", "성능 데이터 표"},
    };
    for (const Sprache& sp : sprachen) {
        TDatenblattQuelle q = Quelle();
        q.rechts[0] = {sp.q0, "36.280,19", "Btu/h"};
        q.rechts[1] = {sp.q3, "35.112,50", "Btu/h"};
        q.rechts[7] = {sp.tzwk, "12,3", "°C"};
        q.links[0] = {"Motor", "380-420V Y/YY-3-50Hz PW", ""}; // a long value without a unit
        q.seiten[kTabelleLeistungsdaten - 1].titel = sp.titel;
        q.bezeichnung = "QNX32/419-4 - R404A, R507 (Tandem, 2 x 50 Hz, Sonderausführung)";
        const std::vector<TBerichtSeite> seiten = DatenblattSeiten(q, Brief({1, 8}));
        ASSERT_FALSE(seiten.empty()) << sp.code;
        QStringList gefunden;
        for (const TBerichtSeite& s : seiten) {
            std::vector<const TBerichtBand*> alle = {&s.kopf, &s.fuss};
            for (const TBerichtBand& b : s.daten)
                alle.push_back(&b);
            for (const TBerichtBand* b : alle)
                for (const TBerichtFeld& f : b->felder) {
                    EXPECT_TRUE(TextPasst(f)) << sp.code << " " << f.text.toStdString();
                    EXPECT_FALSE(f.text.contains(QChar(0x2026))) << sp.code;
                    EXPECT_LE(f.rechteck.bottom(), b->hoehe + 1e-6) << sp.code << " " << f.text.toStdString();
                    // Every word of it is printed, on one line or more.
                    gefunden << QString(f.text).replace('\n', ' ');
                }
        }
        for (const char* text : {sp.q0, sp.q3, sp.tzwk, sp.titel})
            EXPECT_TRUE(gefunden.contains(QString::fromUtf8(text))) << sp.code << " " << text;
        EXPECT_TRUE(gefunden.contains(q.bezeichnung)) << sp.code;
    }
}

// A field that does not wrap: set smaller on one line, or on two or three when that keeps it larger
// and its height holds them; never cut.
TEST(TextEinpassen, ATextTooWideForItsFieldIsSetSmallerOnOneLineOrMore) {
    EnsureGuiApplication();
    struct Fall {
        const char* name;
        QString text;
        double breite, hoehe;        // mm
        int zeilen;                  // lines after fitting; 0: left as it was
        double kleinster, groesster; // the size it may take, pt
    };
    const Fall faelle[] = {
        {"passt", "Frequenz", 50, 5, 0, 10, 10},
        {"etwas zu lang: eine Zeile, kaum kleiner", "Verdichterkälteleistung", 30, 5, 1, 8, 9.99},
        {"viel zu lang, Platz für zwei Zeilen", "Холодопроизводительность компрессора", 38, 9, 2, 6, 9.99},
        {"viel zu lang, nur eine Zeile hoch", "Холодопроизводительность компрессора", 38, 4, 1, 3, 8},
        {"ein einziges langes Wort", "Verdampferkälteleistungszahlberechnung", 20, 9, 1, 2, 8},
    };
    for (const Fall& f : faelle) {
        TBerichtFeld feld;
        feld.rechteck = QRectF(5, 1, f.breite, f.hoehe);
        feld.text = f.text;
        feld.punkt = 10;
        TextEinpassen(feld);
        EXPECT_TRUE(TextPasst(feld)) << f.name;
        EXPECT_EQ(QString(feld.text).replace('\n', ' '), f.text) << f.name; // nothing lost
        EXPECT_GE(feld.punkt, f.kleinster) << f.name;
        EXPECT_LE(feld.punkt, f.groesster) << f.name;
        if (f.zeilen == 0) {
            EXPECT_EQ(feld.zeilenHoehe, 0) << f.name;
            EXPECT_EQ(feld.rechteck, QRectF(5, 1, f.breite, f.hoehe)) << f.name;
            continue;
        }
        EXPECT_EQ(feld.text.count('\n') + 1, f.zeilen) << f.name;
        // The lines stay in the field's place, centred as the field is.
        EXPECT_NEAR(feld.rechteck.height(), f.zeilen * feld.zeilenHoehe, 1e-9) << f.name;
        EXPECT_NEAR(feld.rechteck.center().y(), 1 + f.hoehe / 2, 1e-9) << f.name;
        if (f.zeilen > 1) {
            EXPECT_LE(feld.rechteck.height(), f.hoehe + 1e-9) << f.name;
        }
        TBerichtFeld nochmal = feld; // laid out once
        TextEinpassen(nochmal);
        EXPECT_EQ(nochmal.text, feld.text) << f.name;
        EXPECT_EQ(nochmal.rechteck, feld.rechteck) << f.name;
    }
}

// Pages of a compact sheet: the bands of each page, the fixed ones left out.
QStringList KompaktSeiten(const std::vector<TBerichtSeite>& seiten) {
    QStringList l;
    for (const TBerichtSeite& s : seiten)
        l << Seite(s);
    return l;
}

TEST_F(Datenblatt, TheCompactSheetFlowsTheSectionsWithoutTearingBoxesOrTables) {
    const TDatenblattQuelle q = Quelle();
    TBrief b = Brief({1, 2, 3, 4, 5, 6, 7, 8});
    const std::size_t jeSeite = DatenblattSeiten(q, b).size();
    ASSERT_EQ(jeSeite, 8u);
    b.kompakt = true;
    const std::vector<TBerichtSeite> seiten = DatenblattSeiten(q, b);
    ASSERT_LE(seiten.size(), 3u) << KompaktSeiten(seiten).join(" | ").toStdString();
    // Header, recipient and footer on every page, the letter blocks once, every title once.
    int titel = 0, betreff = 0, artikel = 0;
    for (const TBerichtSeite& s : seiten) {
        EXPECT_EQ(s.kopf.Feld("Seite")->text, QStringLiteral("Seite %1/%2").arg(s.nummer).arg(seiten.size()));
        EXPECT_EQ(s.fuss.Feld("Vorbehalten")->text, q.vorbehalten);
        ASSERT_FALSE(s.daten.empty());
        EXPECT_EQ(s.daten.front().name, "Empfaenger");
        for (const TBerichtBand& band : s.daten) {
            titel += band.name == "Titel";
            betreff += band.name == "Betreff";
            artikel += band.name == "Artikel";
        }
    }
    EXPECT_EQ(titel, 7); // six sections' titles and the dimensions' heading; the lists carry their own
    EXPECT_EQ(betreff, 1);
    EXPECT_EQ(artikel, 1);
    // The sections in their order, one after another.
    QStringList folge = KompaktSeiten(seiten).join(' ').split(' ');
    folge.removeAll("Empfaenger");
    // The diagram's legend stands beside it, scope and accessories side by side.
    const QString soll = "Betreff Text Artikel Titel Betriebspunkt Titel TechnischeDaten TechnischeDaten "
                         "Bemerkungen Bemerkung Titel Diagramm Listen Titel Zeichnung Titel Masse Masse "
                         "Titel Foto Fototitel Titel Bedingung Bedingung Bedingung Tabellenkopf "
                         "Tabellenzeile Tabellenzeile Tabellenzeile Tabellenzeile Tabellenzeile";
    EXPECT_EQ(folge.join(' '), soll);

    // A table that does not fit under what comes before it moves to the next page whole, its title
    // with it; the box of the operating point likewise.
    TDatenblattQuelle lang = q;
    for (int i = 0; i < 34; ++i)
        lang.technischeDaten.push_back({QStringLiteral("Wert %1").arg(i), QStringLiteral("%1").arg(i)});
    lang.bemerkungen.clear();
    const std::vector<TBerichtSeite> s2 = DatenblattSeiten(lang, b);
    for (const TBerichtSeite& s : s2) {
        const QString seite = Seite(s);
        if (seite.contains("Tabellenzeile")) {
            EXPECT_TRUE(seite.contains("Titel Bedingung Bedingung Bedingung Tabellenkopf"))
                << seite.toStdString();
            EXPECT_EQ(seite.count("Tabellenzeile"), 5) << seite.toStdString();
        }
        if (seite.contains("TechnischeDaten")) {
            EXPECT_EQ(seite.count("TechnischeDaten"), 36) << seite.toStdString();
        }
    }
    // The layout of a page per section stays the default.
    EXPECT_FALSE(TBrief().kompakt);
}

// The report unit: bands of given heights on pages with 100 mm of room for content.
TEST(BerichtSetzen, BandsGoToTheNextPageTogetherDividedOrCut) {
    EnsureGuiApplication();
    struct B {
        double hoehe;
        bool mitNaechstem = false;
    };
    struct Fall {
        const char* name;
        std::vector<B> baender;
        std::vector<int> proSeite; // bands per page
    };
    const Fall faelle[] = {
        {"passt", {{40}, {60}}, {2}},
        {"naechste Seite", {{40}, {61}}, {1, 1}},
        {"Titel mit erster Zeile", {{40}, {30, true}, {40}}, {1, 2}},
        {"Kette zu lang fuer eine Seite", {{60, true}, {60}}, {1, 1}},
        {"zu hoch: abgeschnitten", {{20}, {150}, {10}}, {1, 1, 1}},
        {"leer", {}, {0}},
    };
    const TBerichtRaender r{10, 10, 10, 10};
    for (const Fall& f : faelle) {
        TBerichtAbschnitt a;
        a.kopf.hoehe = 30;
        a.fuss.hoehe = 37;
        a.kopf.felder.push_back({"Seite", {0, 0, 50, 5}, Qt::AlignLeft, "[Page#]/[TotalPages#]"});
        for (const B& b : f.baender) {
            TBerichtBand band;
            band.hoehe = b.hoehe;
            band.mitNaechstem = b.mitNaechstem;
            a.baender.push_back(band);
        }
        std::vector<TBerichtAbschnitt> abschnitte{a};
        const std::vector<TBerichtSeite> seiten = BerichtSetzen(abschnitte, 187, r);
        std::vector<int> ist;
        for (const TBerichtSeite& s : seiten) {
            ist.push_back(static_cast<int>(s.daten.size()));
            double summe = 0;
            for (const TBerichtBand& b : s.daten)
                summe += b.hoehe;
            EXPECT_LE(summe, 100 + 1e-9) << f.name;
            EXPECT_EQ(s.kopf.Feld("Seite")->text, QStringLiteral("%1/%2").arg(s.nummer).arg(seiten.size()));
        }
        EXPECT_EQ(ist, f.proSeite) << f.name;
    }
}

TEST(BerichtSetzen, AStretchingTextGrowsItsBandAndADivisibleOneContinues) {
    EnsureGuiApplication();
    TBerichtBand band;
    band.hoehe = 10;
    TBerichtFeld f;
    f.rechteck = QRectF(0, 2, 40, 5);
    f.umbrechen = true;
    f.text = "kurz";
    band.felder.push_back(f);
    TBerichtBand eine = band;
    BandDehnen(eine);
    EXPECT_EQ(eine.felder[0].text, "kurz");
    EXPECT_DOUBLE_EQ(eine.hoehe, 10); // one line fits the field
    const double zeile = eine.felder[0].zeilenHoehe;
    ASSERT_GT(zeile, 3);
    ASSERT_LT(zeile, 5);

    // Words wrap at the field's width, own line breaks stay; the room under the field stays too.
    TBerichtBand lang = band;
    lang.felder[0].text = QString("Wort ").repeated(30).trimmed() + "\n\nEnde";
    BandDehnen(lang);
    const QStringList zeilen = lang.felder[0].text.split('\n');
    ASSERT_GT(zeilen.size(), 4);
    EXPECT_EQ(zeilen.last(), "Ende");
    EXPECT_EQ(zeilen[zeilen.size() - 2], "");
    EXPECT_NEAR(lang.hoehe, 2 + zeilen.size() * zeile + 3, 1e-9);
    BandDehnen(lang); // laid out once
    EXPECT_EQ(lang.felder[0].text.split('\n').size(), zeilen.size());

    // Divisible: the text continues on the next page with the lines that did not fit.
    TBerichtAbschnitt a;
    TBerichtBand teilbar = band;
    teilbar.teilbar = true;
    teilbar.felder[0].text = QString("Zeile\n").repeated(60).trimmed();
    a.baender.push_back(teilbar);
    std::vector<TBerichtAbschnitt> abschnitte{a};
    const std::vector<TBerichtSeite> seiten = BerichtSetzen(abschnitte, 120, TBerichtRaender{10, 10, 10, 10});
    ASSERT_GE(seiten.size(), 2u);
    int gesamt = 0;
    for (const TBerichtSeite& s : seiten) {
        ASSERT_EQ(s.daten.size(), 1u);
        EXPECT_LE(s.daten[0].hoehe, 100 + 1e-9);
        gesamt += static_cast<int>(s.daten[0].felder[0].text.split('\n').size());
    }
    EXPECT_EQ(gesamt, 60);
}

// A long paragraph is broken in pieces (a long unbroken word would otherwise cost its length times
// its number of lines): the lines must be those of the whole paragraph laid out at once.
TEST(BerichtSetzen, ALongParagraphBreaksAsAWhole) {
    EnsureGuiApplication();
    QString woerter;
    for (int i = 0; woerter.size() < 12000; ++i)
        woerter += QString(1 + (i * 7) % 13, QChar('a' + i % 26)) + (i % 97 == 0 ? QString(300, 'w') : "") +
                   (i % 51 == 0 ? QStringLiteral("北京上海广州深圳") : QString()) + ' ';
    struct Fall {
        const char* name;
        QString text;
    };
    const Fall faelle[] = {{"Wörter", woerter}, {"ein Wort", QString(9000, 'x')}};
    for (const Fall& fall : faelle) {
        TBerichtBand band;
        TBerichtFeld f;
        f.rechteck = QRectF(0, 0, 60, 5);
        f.umbrechen = true;
        f.schrift = QStringList{"DejaVu Sans"};
        f.text = fall.text;
        band.felder.push_back(f);
        BandDehnen(band);

        QImage geraet(1, 1, QImage::Format_RGB32);
        geraet.setDotsPerMeterX(qRound(1200 / 0.0254));
        geraet.setDotsPerMeterY(qRound(1200 / 0.0254));
        QFont schrift;
        schrift.setFamilies(f.schrift);
        schrift.setPointSizeF(f.punkt);
        schrift.setHintingPreference(QFont::PreferNoHinting);
        QTextLayout layout(fall.text, schrift, &geraet);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList erwartet;
        layout.beginLayout();
        for (QTextLine z = layout.createLine(); z.isValid(); z = layout.createLine()) {
            z.setLineWidth(60 / (25.4 / 1200));
            erwartet << fall.text.mid(z.textStart(), z.textLength()).trimmed();
        }
        layout.endLayout();
        ASSERT_GT(erwartet.size(), 20) << fall.name;
        EXPECT_EQ(band.felder[0].text.split('\n'), erwartet) << fall.name;
    }
}

namespace {

QString Ausfuehren(const QString& programm, const QStringList& argumente, bool* ok) {
    QProcess p;
    p.start(programm, argumente);
    *ok = p.waitForFinished(30000) && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool PopplerDa() {
    for (const char* t : {"pdftotext", "pdfinfo", "pdffonts", "pdfimages"})
        if (QStandardPaths::findExecutable(QLatin1String(t)).isEmpty()) return false;
    return true;
}

} // namespace

TEST_F(Datenblatt, ThePdfIsARealDocument) {
    TDatenblattQuelle q = Quelle();
    q.bezeichnung = "QNX3/236-4";
    q.rechts[0] = {"压缩机制冷量", "12.55", "kW"};
    // Ideographs whose glyphs the CJK face gives to radicals too: found as themselves.
    q.rechts[2] = {"输入功率", "6.61", "kW"};
    q.links[6] = {"吸气温度", "20.0", "°C"};
    q.lieferumfang << "Клапан"
                   << "흡입 밸브";
    TestFolder tmp;
    const QString datei = tmp.file("blatt.pdf");
    QString fehler;
    const TBrief b = Brief({1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_TRUE(DatenblattPdf(datei, q, b, &fehler)) << fehler.toStdString();
    EXPECT_TRUE(tmp.read("blatt.pdf").startsWith("%PDF-"));
    if (!PopplerDa()) GTEST_SKIP() << "poppler-utils are not installed";
    const int seiten = static_cast<int>(DatenblattSeiten(q, b).size());

    bool ok = false;
    const QString info = Ausfuehren("pdfinfo", {datei}, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(seiten))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x (841\\.\\d+|842)")))
        << info.toStdString();

    // Text as text, in every script, and the page line matching the page count.
    const QString text = Ausfuehren("pdftotext", {datei, "-"}, &ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[\\x{2E80}-\\x{2FDF}]"))));
    for (const QString& s :
         {q.bezeichnung, QStringLiteral("压缩机制冷量"), QStringLiteral("输入功率"),
          QStringLiteral("吸气温度"), QStringLiteral("Клапан"), QStringLiteral("흡입 밸브"),
          QStringLiteral("Kälte Müller KG"), QStringLiteral("Seite %1/%1").arg(seiten)})
        EXPECT_TRUE(text.contains(s)) << s.toStdString();
    // Every font embedded.
    const QStringList fonts = Ausfuehren("pdffonts", {datei}, &ok).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_TRUE(ok);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& zeile : fonts)
        EXPECT_TRUE(zeile.contains(QRegularExpression("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$")))
            << zeile.toStdString();
    // The pictures at their own resolution: the diagram's 1368 x 976, the drawing, the photo.
    const QString bilder = Ausfuehren("pdfimages", {"-list", datei}, &ok);
    ASSERT_TRUE(ok);
    for (const char* groesse : {"1368\\s+976", "400\\s+300", "517\\s+400"})
        EXPECT_TRUE(bilder.contains(QRegularExpression(QLatin1String(groesse)))) << groesse;
    // Nothing beyond the A4 page.
    const QString boxen = Ausfuehren("pdftotext", {"-bbox", datei, "-"}, &ok);
    ASSERT_TRUE(ok);
    const QRegularExpression wort(
        "xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\"");
    int woerter = 0;
    for (auto it = wort.globalMatch(boxen); it.hasNext(); ++woerter) {
        const auto m = it.next();
        EXPECT_GE(m.captured(1).toDouble(), 0);
        EXPECT_GE(m.captured(2).toDouble(), 0);
        EXPECT_LE(m.captured(3).toDouble(), 595.3);
        EXPECT_LE(m.captured(4).toDouble(), 841.9);
    }
    EXPECT_GT(woerter, 100);
}

TEST_F(Datenblatt, APdfThatCannotBeWrittenOrHasNoSectionSaysWhy) {
    TestFolder tmp;
    QString fehler;
    EXPECT_FALSE(DatenblattPdf(tmp.file("fehlt/blatt.pdf"), Quelle(), Brief({1}), &fehler));
    EXPECT_TRUE(fehler.contains("blatt.pdf")) << fehler.toStdString();
    EXPECT_FALSE(QFile::exists(tmp.file("fehlt/blatt.pdf")));
    EXPECT_FALSE(DatenblattPdf(tmp.file("leer.pdf"), Quelle(), Brief({}), &fehler));
    EXPECT_EQ(fehler, DatenblattOhneAbschnitt());
    EXPECT_FALSE(QFile::exists(tmp.file("leer.pdf")));
    EXPECT_EQ(DatenblattDateiname("QN3/236-4 L"), "QN3-236-4 L.pdf");
}
