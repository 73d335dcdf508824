// The data sheet's snapshot of the technical-data window: the two boxes of the operating point by
// the window's rules, the refrigerant's note, the snapshot of QN4/555-4 on the calc fixture with a
// little descriptive data, and `selkon-cli datasheet` writing it as PDF.
#include "DBErstell.h"
#include "DM.h"
#include "Datenblatt.h"
#include "DatenblattQuelle.h"
#include "Defs.h"
#include "Einheiten.h"
#include "Ergebnisliste.h"
#include "ILKStoffNeu.h"
#include "KundenDateien.h"
#include "TechnikSeite.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// The caption of a control is its name here, so that a row shows which controls it took.
QString Name(const QString& name) {
    return name;
}

// Index 0 in the three lists selects the units that the expected rows carry: kW, °C and K. The
// selection is made first and then taken over by Commit.
TEinheiten KwUndCelsius() {
    TEinheiten e;
    e.SelectCapacity(0);
    e.SelectPower(0);
    e.SelectTemperature(0);
    e.Commit();
    return e;
}

// Joins a row so that one comparison covers caption, value and unit. An empty row reads "||", and
// a row without a unit ends in "|", as in "Label22|1,90|".
QString Zeile(const TDatenblattWert& w) {
    return w.text + "|" + w.wert + "|" + w.einheit;
}

} // namespace

// Each case starts from a fresh record in the normal state, changes a few controls and names just
// the rows that must differ. The remaining rows are compared with the normal lists, so a side
// effect on another row fails as well.
TEST(Betriebspunkt, TheTwoBoxesFollowWhatTheWindowShows) {
    struct Fall {
        const char* name;
        std::function<void(TTechnikFenster&)> zustand;
        std::map<int, QString> links, rechts; // rows (from 0) that differ from the normal case
    };
    const Fall faelle[] = {
        {"normal", [](TTechnikFenster&) {}, {}, {}},
        {"ohne Motortext",
         [](TTechnikFenster& f) { f.F("MotorComboText").sichtbar = false; },
         {{0, "||"}},
         {}},
        {"offener Verdichter: Drehzahl, Antriebsleistung, Drehmoment",
         [](TTechnikFenster& f) {
             // Without a motor the right box reuses controls: row 2 keeps the value of pan (6,61)
             // but takes its caption from Label19, and row 3 shows the text of "spannung" as a
             // torque in Nm in place of the current. On the left, row 1 changes from the frequency
             // in Hz to a speed in 1/min.
             f.MitMotor = false;
             f.F("Label19").sichtbar = true;
             f.F("spannung") = {"12,5", true, true};
             f.F("drehmomenttext").sichtbar = true;
             f.F("stromtext").sichtbar = false;
         },
         {{1, "Label21|1450|1/min"}},
         {{2, "Label19|6,61|kW"}, {3, "drehmomenttext|12,5|Nm"}}},
        {"ohne Strom", [](TTechnikFenster& f) { f.F("stromtext").sichtbar = false; }, {}, {{3, "||"}}},
        {"Verflüssigungssatz",
         [](TTechnikFenster& f) {
             // With tc hidden, row 3 keeps the caption of Label6 but takes its value from tcle.
             // Row 4, empty in the normal case, is filled from tle because tletxt is visible.
             f.F("tc").sichtbar = false;
             f.F("tcle").text = "47,3";
             f.F("tletxt").sichtbar = true;
             f.F("tle").text = "32,0";
         },
         {{3, "Label6|47,3|°C"}, {4, "tletxt|32,0|°C"}},
         {}},
        {"zweistufig: ohne Unterkühlung, mit Zwischenkühler",
         [](TTechnikFenster& f) {
             // A hidden tu empties row 5 and the rows below it do not move up. The two panels have
             // to be set before SichtbarkeitAbleiten, which works out the visibility of the
             // controls from them; right row 7 then shows tFUA.
             f.F("tu").sichtbar = false;
             f.Panel("Panel13") = f.Panel("Panel16") = true;
             SichtbarkeitAbleiten(f);
             f.F("tFUA").text = "20,9";
         },
         {{5, "||"}},
         {{7, "TntLabel23|20,9|°C"}}},
        {"Duplex: zweite Frequenz unter der ersten",
         [](TTechnikFenster& f) {
             // The second frequency takes left row 2, so the two temperatures move down one place,
             // from rows 2 and 3 to rows 3 and 4. Row 4 is where tletxt would otherwise appear,
             // which is why making it visible must change nothing here.
             f.Tandem = true;
             f.F("ediHZ2").text = "55";
             f.F("tletxt").sichtbar = true; // has no row of its own in a tandem
         },
         {{1, "TntLabel21|50|Hz"}, {2, "TntLabel19|55|Hz"}, {3, "Label7|-10,0|°C"}, {4, "Label6|40,0|°C"}},
         {}},
    };
    // The position in the list is the row number from 0. Row 4 is blank because tletxt is not
    // shown in the normal state.
    const QStringList normalLinks = {
        "MotorComboText|400V Y/D|", "Label10|50|Hz", "Label7|-10,0|°C", "Label6|40,0|°C", "||", "Label4|0|K",
        "Label8|20,0|°C",           "Label5|5|K"};
    const QStringList normalRechts = {
        "Label18|12,55|kW", "Label17|10,15|kW", "Label52|6,61|kW",    "stromtext|11,3|A",
        "Label22|1,90|",    "Label23|19,15|kW", "Label20|0,104|kg/s", "||"};
    // The expected values are written with a decimal comma, as in "-10,0", so the number locale
    // has to be German before the record is filled.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Fall& fall : faelle) {
        // A compressor with a motor, as a refresh leaves the record.
        TTechnikFenster f;
        // The record has to be set up first; the assignments below then overwrite single controls
        // of it.
        FensterAnlegen(f, KwUndCelsius());
        f.MitMotor = true;
        f.F("spannung").sichtbar = false;
        f.F("MotorComboText").sichtbar = true;
        f.F("MotorCombo").text = "400V Y/D";
        f.F("tu").text = "0";
        // These texts stand in for calculated results. " 6,61" has a leading blank on purpose: the
        // expected row is "Label52|6,61|kW", so the blank must be gone from the value.
        for (const auto& [name, wert] :
             std::initializer_list<std::pair<const char*, const char*>>{{"Q2", "12,55"},
                                                                        {"Q3", "10,15"},
                                                                        {"pan", " 6,61"},
                                                                        {"strom", "11,3"},
                                                                        {"Edit4", "1,90"},
                                                                        {"Edit7", "19,15"},
                                                                        {"Edit5", "0,104"}})
            f.F(name).text = wert;
        // The case is applied after the normal values, so that its changes win.
        fall.zustand(f);
        std::array<TDatenblattWert, 8> links, rechts;
        BetriebspunktZeilen(f, Name, links, rechts);
        for (int i = 0; i < 8; ++i) {
            // The maps count rows from 0, while the failure messages below count from 1.
            const QString l = fall.links.count(i) ? fall.links.at(i) : normalLinks[i];
            const QString r = fall.rechts.count(i) ? fall.rechts.at(i) : normalRechts[i];
            EXPECT_EQ(Zeile(links[static_cast<std::size_t>(i)]), l) << fall.name << ", left row " << i + 1;
            EXPECT_EQ(Zeile(rechts[static_cast<std::size_t>(i)]), r) << fall.name << ", right row " << i + 1;
        }
    }
}

namespace {

// Puts text in front of vor and writes the file back as UTF-8. The replacement acts on each
// occurrence of vor, so it should be unique in the file, such as the closing root tag. The ASSERT
// macros need a void function and leave just this one: after a failure the caller carries on. The
// last write reaches the disk when f is destroyed.
void Einfuegen(const QString& pfad, const QString& vor, const QString& text) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString inhalt = QString::fromUtf8(f.readAll());
    f.close();
    ASSERT_TRUE(inhalt.contains(vor)) << vor.toStdString();
    inhalt.replace(vor, text + vor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt.toUtf8());
}

// Scope of delivery and technical values of QN4/555-4, and the refrigerant note (text resource 316
// of type 2) in German, English and French.
const char* const kDaten[][2] = {
    {"TechnicalDataGroups.xml",
     "<G><ID>1</ID><Title_de>Daten</Title_de><OrderPosition>10</OrderPosition></G>"},
    {"TechnicalDataDescriptions.xml",
     "<D><ID>101</ID><TechnicalDataGroupID>1</TechnicalDataGroupID><Title_de>Zylinderzahl</Title_de>"
     "<IsVisibleSELKON>true</IsVisibleSELKON><OrderPosition>10</OrderPosition></D>"},
    {"TechnicalDataValues.xml",
     "<V><ID>1</ID><ArticleID>1</ArticleID><TechnicalDataDescriptionID>101</TechnicalDataDescriptionID>"
     "<Value_de>4</Value_de><IsForDisplay>true</IsForDisplay></V>"},
    {"ShipmentVolumeTextBlocks.xml",
     "<T><ID>1</ID><OrderPosition>1</OrderPosition><Text_de>Saugabsperrventil</Text_de>"
     "<IsVisibleSELKON>true</IsVisibleSELKON></T>"
     "<T><ID>2</ID><OrderPosition>2</OrderPosition><Text_de>Ölfüllung</Text_de>"
     "<IsVisibleSELKON>true</IsVisibleSELKON></T>"},
    {"ShipmentVolumes.xml",
     "<S><ID>1</ID><ArticleID>1</ArticleID><ShipmentVolumeTextBlockID>1</ShipmentVolumeTextBlockID></S>"
     "<S><ID>2</ID><ArticleID>1</ArticleID><ShipmentVolumeTextBlockID>2</ShipmentVolumeTextBlockID></S>"},
    {"TextResources.xml",
     "<R><ID>316</ID><TypeID>2</TypeID><Text_De>Hinweis&lt;BR&gt;zu CO2</Text_De><Text>Note on CO2</Text>"
     "<Text_Fr>Remarque</Text_Fr></R>"
     "<R><ID>316</ID><TypeID>3</TypeID><Text_De>Falscher Typ</Text_De></R>"},
};

// The folder with the database is built once and shared by the tests of the suite, so a test
// should write its own files elsewhere. Globals and data module are new for each test.
class DatenblattQuelleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tmp = new TestFolder;
        const QString daten = tmp->file("Daten");
        CopyFixture("calc", daten);
        for (const auto& [datei, zeilen] : kDaten) {
            const QString name = QString::fromLatin1(datei);
            // The root element has the name of the file without its extension: for
            // TextResources.xml the rows go in front of "</TextResources>".
            Einfuegen(daten + "/" + name, "</" + name.section('.', 0, 0) + ">", QString::fromUtf8(zeilen));
        }
        // The database is built from the XML files, so this has to follow the insertions; rows
        // added later would be missing from the tables.
        DBNeuAufbauen(daten);
        // selkon-cli is started with this folder as its program folder, so the refrigerant library
        // and its fluid files are placed here too. The fluid files are linked, not copied.
        QFile::copy(QStringLiteral(SELKON_DIR "/ASEREP32.so"), tmp->file("ASEREP32.so"));
        QFile::link(QStringLiteral(SELKON_FLUIDS), tmp->file("reflibs"));
    }
    static void TearDownTestSuite() {
        delete tmp;
        tmp = nullptr;
    }
    void SetUp() override {
        ResetGlobals();
        // ResetGlobals puts the number locale back to C, so the German one has to be set after it.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ProgVerz = tmp->path();
        dm = std::make_unique<TDataModule1>(tmp->path());
        dm->StartTabellenOeffnen();
    }

    // Runs selkon-cli on the fixture; its standard output in `aus`, the exit status returned.
    static int Cli(const QStringList& argumente, QString* aus = nullptr, QString* fehler = nullptr) {
        QProcess p;
        p.start(QStringLiteral(SELKON_CLI), QStringList{"--prog", tmp->path()} + argumente);
        // EXPECT is used because ASSERT cannot return from a function with a result. A run that
        // takes longer than 60 seconds counts as a failure.
        EXPECT_TRUE(p.waitForFinished(60000));
        if (aus) *aus = QString::fromUtf8(p.readAllStandardOutput());
        if (fehler) *fehler = QString::fromUtf8(p.readAllStandardError());
        return p.exitCode();
    }

    static inline TestFolder* tmp = nullptr;
    std::unique_ptr<TDataModule1> dm;
};

} // namespace

// The row of type 3 has the same ID 316, so "Falscher Typ" would appear if the lookup ignored the
// type. The cases also fix that the refrigerant matches in any letter case, that English comes
// from the column Text without a suffix, that <BR> becomes CR LF, and that a language without a
// text gives an empty note.
TEST_F(DatenblattQuelleTest, TheRefrigerantNoteComesFromItsLanguageColumn) {
    struct Fall {
        const char* kaeltemittel;
        const char* sprache;
        QString hinweis;
    };
    const Fall faelle[] = {
        {"R744", "De", "Hinweis\r\nzu CO2"}, {"r744", "En", "Note on CO2"},
        {"R410A", "Fr", "Remarque"},         {"R744", "Pl", ""}, // an empty column
        {"R404A, R507", "De", ""},           {"R717", "En", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(KaeltemittelHinweis(*dm, f.kaeltemittel, f.sprache), f.hinweis)
            << f.kaeltemittel << " " << f.sprache;
}

// Uses the plain calc fixture in a folder of its own, without the rows of kDaten. R744 has a note
// in principle, so the empty result comes from the missing text and not from the refrigerant.
TEST(DatenblattQuelleOhneHinweis, AMissingResourceHidesTheNote) {
    TestFolder tmp;
    CopyFixture("calc", tmp.file("Daten"));
    DBNeuAufbauen(tmp.file("Daten"));
    TDataModule1 dm(tmp.path());
    dm.StartTabellenOeffnen();
    EXPECT_EQ(KaeltemittelHinweis(dm, "R744", "De"), "");
}

// Fills the window record by a real calculation and builds the sheet's source from it. Calculated
// values are compared with the record's own texts instead of fixed numbers, so the test checks the
// transfer and not the calculation.
TEST_F(DatenblattQuelleTest, TheSnapshotIsWhatTheWindowShows) {
    // Messages of the refrigerant library are discarded by the empty callback.
    TStoff stoff(tmp->file("ASEREP32.so"), QStringLiteral(SELKON_FLUIDS), [](const QString&) {});
    const TEinheiten e = KwUndCelsius();
    TTechnikFenster f;
    FensterAnlegen(f, e);
    TTechnikAufruf a;
    a.Typen = {{"QN4/555-4", 1}};
    a.Typ = "QN4/555-4";
    a.Kaeltemittel = "R404A, R507";
    a.T0 = "-10";
    a.Tc = "40";
    a.Tsaug = "20";
    a.Tu = "0";
    a.Frequenz = "50";
    AusErgebnislisteOeffnen(*dm, stoff, e, f, a);
    // The comparisons below mean nothing without a valid calculation, so the test stops here with
    // the window's message.
    ASSERT_TRUE(f.Gueltig) << f.Meldung.toStdString();

    // Article 1 is the one that the rows in kDaten belong to.
    const TBeschreibungsModelle m = BeschreibungsModelleHolen(*dm, 1, "De");
    const TDatenblattQuelle q = DatenblattQuelleBauen(*dm, f, m, "De");
    EXPECT_EQ(q.bezeichnung, f.F("ComboBox1").text);
    EXPECT_EQ(q.kaeltemittel, "R404A, R507");
    EXPECT_EQ(q.kaeltemittelText, "Kältemittel");
    EXPECT_EQ(q.programm, "Selkon 8.1 ");
    EXPECT_EQ(q.vorbehalten, "Änderungen vorbehalten.");
    EXPECT_EQ(q.rechts[0].text, "Verdichterkälteleistung");
    // Texts in the record can be padded with blanks; the sheet's values are not, hence the
    // trimming on this side.
    EXPECT_EQ(q.rechts[0].wert, f.F("Q2").text.trimmed());
    EXPECT_EQ(q.rechts[2].wert, f.F("pan").text.trimmed());
    // The input was "-10"; the window shows it with one decimal.
    EXPECT_EQ(q.links[2].wert, "-10,0");
    EXPECT_EQ(q.kaeltemittelHinweis, "");
    // Pages: captions of the window's tabs; no picture files, so no drawing and no photo.
    EXPECT_EQ(q.seiten[kLeistungsdaten - 1].titel, "Leistungsdaten");
    // Section constants count from 1, the array of pages from 0.
    EXPECT_EQ(q.seiten[kTechnischeDaten - 1].titel, "Techn. Daten");
    EXPECT_EQ(q.seiten[kMasse - 1].titel, "Maße und Anschlüsse");
    EXPECT_FALSE(q.seiten[kMasse - 1].sichtbar);
    EXPECT_FALSE(q.seiten[kProduktfoto - 1].sichtbar);
    EXPECT_TRUE(q.seiten[kLieferumfang - 1].sichtbar);
    ASSERT_EQ(q.technischeDaten.size(), 1u);
    EXPECT_EQ(q.technischeDaten[0].first, m.technDaten.zeilen[0].beschreibung);
    EXPECT_EQ(q.technischeDaten[0].first.trimmed(), "Zylinderzahl");
    // The two texts must come in their OrderPosition, 1 before 2.
    EXPECT_EQ(q.lieferumfang, QStringList({"Saugabsperrventil", "Ölfüllung"}));
    // The diagram and the table come from their pages; the conditions of the table are the window's.
    EXPECT_FALSE(q.diagramm.Vorhanden());
    // DatenblattQuelleBauen gets the record and the description models but neither diagram nor
    // table, so both stay empty. The conditions of the table are filled all the same.
    EXPECT_FALSE(q.tabelle.Vorhanden());
    EXPECT_EQ(Zeile(q.tabellenBedingungen[0]), "Frequenz|50|Hz");
    EXPECT_EQ(Zeile(q.tabellenBedingungen[2]), "Sauggastemperatur|20,0|°C");
    TBrief alle;
    // With an untouched letter, sections 6 and 7 drop out because drawing and photo are hidden.
    // Sections 3 and 8 are missing as well, although the command line below prints them, because
    // diagram and table are empty in this source.
    EXPECT_EQ(DatenblattGedruckt(q, alle), std::vector<int>({1, 2, 4, 5}));
}

// The technik command supplies the reference values for the same article, refrigerant and
// temperature as the full data sheet, so the two commands are checked against each other. Letter
// and PDFs go into a separate folder to leave the shared one unchanged.
TEST_F(DatenblattQuelleTest, TheCommandLineWritesTheSheetOfTheWindowsPoint) {
    TestFolder t;
    QString aus, fehler;
    ASSERT_EQ(Cli({"technik", "--article", "1", "--refrigerant", "R404A", "--t0", "-12", "--json"}, &aus), 0);
    const QJsonObject technik = QJsonDocument::fromJson(aus.toUtf8()).object();
    const QString q2 = technik["Q2"].toObject()["text"].toString();
    const QString pan = technik["pan"].toObject()["text"].toString().trimmed();
    // An empty text is contained in any string, so the later search for q2 would prove nothing.
    ASSERT_FALSE(q2.isEmpty());

    // The letter as the form keeps it.
    TBrief brief;
    brief.absender = "Ostrel";
    brief.empfaenger = "Kälte Müller KG";
    brief.betreff = "Angebot für Sie";
    brief.text = "Anbei das Datenblatt.";
    brief.zustaendig = "Schmidt";
    // An empty result means that the letter was written. The --letter option below takes the
    // folder, not a file.
    ASSERT_TRUE(BriefSchreiben(t.path(), brief).isEmpty());

    const QString alle = t.file("alle.pdf");
    ASSERT_EQ(Cli({"datasheet", "--article", "1", "--refrigerant", "R404A", "--t0", "-12", "--letter",
                   t.path(), "--pdf", alle},
                  &aus, &fehler),
              0)
        << fehler.toStdString();
    // The fixture article has no drawing and no photo: their sections are left out.
    EXPECT_EQ(aus.trimmed(), QDir::toNativeSeparators(alle) + ": 6 pages, sections 1,2,3,4,5,8");
    // A selection of one section must give one page, with the letter blocks on the same page as
    // the section.
    const QString nur4 = t.file("nur4.pdf");
    ASSERT_EQ(Cli({"datasheet", "--article", "1", "--refrigerant", "R404A", "--sections", "4", "--letter",
                   t.path(), "--pdf", nur4},
                  &aus),
              0);
    EXPECT_TRUE(aus.contains(": 1 pages, sections 4")) << aus.toStdString();
    // Compact: the same sections one after another.
    const QString kompakt = t.file("kompakt.pdf");
    ASSERT_EQ(Cli({"datasheet", "--article", "1", "--refrigerant", "R404A", "--t0", "-12", "--letter",
                   t.path(), "--compact", "--pdf", kompakt},
                  &aus, &fehler),
              0)
        << fehler.toStdString();
    // The section list equals that of the full sheet; just the page count falls, from 6 to 2.
    EXPECT_EQ(aus.trimmed(), QDir::toNativeSeparators(kompakt) + ": 2 pages, sections 1,2,3,4,5,8");

    // The contents can be read back where pdftotext is installed. Elsewhere this block is skipped
    // and the page and section counts above remain the check.
    if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        auto text = [](const QString& datei) {
            QProcess p;
            // The final "-" sends the text to standard output, and -layout keeps the arrangement
            // of the page, so that caption and value stay on one line.
            p.start("pdftotext", {"-layout", datei, "-"});
            p.waitForFinished(30000);
            return QString::fromUtf8(p.readAllStandardOutput());
        };
        const QString a = text(alle);
        // The sheet prints the type as QNX4/555-4. "Seite 6/6" has to agree with the 6 pages that
        // the command reported.
        for (const QString& s :
             {QStringLiteral("QNX4/555-4"), q2, pan, QStringLiteral("Angebot für Sie"),
              QStringLiteral("Schmidt"), QStringLiteral("Seite 6/6"), QStringLiteral("Einsatzgrenzen")})
            EXPECT_TRUE(a.contains(s)) << s.toStdString() << "\n" << a.toStdString();
        // The scope of delivery alone, with the letter blocks at its start.
        const QString b = text(nur4);
        for (const QString& s : {QStringLiteral("Angebot für Sie"), QStringLiteral("Anbei das Datenblatt."),
                                 QStringLiteral("QNX4/555-4"), QStringLiteral("Lieferumfang"),
                                 QStringLiteral("Ölfüllung"), QStringLiteral("Seite 1/1")})
            EXPECT_TRUE(b.contains(s)) << s.toStdString() << "\n" << b.toStdString();
        EXPECT_FALSE(b.contains(q2 + " kW"));
    }

    // Wrong options end with status 1 and say why; nothing is written.
    struct Fall {
        QStringList argumente;
        const char* meldung;
    };
    // An empty section list is an error and does not mean the whole sheet. Sections 6 and 7 are
    // valid numbers, but nothing is left to print once hidden pages are dropped. The last case
    // fails on writing, since its folder does not exist, and the message must name the file.
    const Fall faelle[] = {
        {{"--article", "1", "--sections", "9", "--pdf", t.file("x.pdf")}, "--sections"},
        {{"--article", "1", "--sections", "", "--pdf", t.file("x.pdf")}, "--sections"},
        {{"--article", "1"}, "--pdf"},
        {{"--article", "1", "--letter", t.file("fehlt"), "--pdf", t.file("x.pdf")}, "--letter"},
        // The drawing and the photo are missing: their pages are hidden.
        {{"--article", "1", "--sections", "6,7", "--pdf", t.file("x.pdf")},
         "Keiner der gewählten Abschnitte"},
        {{"--article", "1", "--pdf", t.file("kein/ordner/x.pdf")}, "x.pdf"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Cli(QStringList{"datasheet"} + f.argumente, nullptr, &fehler), 1) << f.meldung;
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.meldung))) << fehler.toStdString();
    }
    // Checked once after the loop, because the failing cases that name x.pdf directly in this
    // folder share that target.
    EXPECT_FALSE(QFile::exists(t.file("x.pdf")));
}
