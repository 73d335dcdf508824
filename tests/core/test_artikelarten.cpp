// Every kind of article on the demo installation: the result list, the technical-data window's
// record, `point` (PunktRechnen), the performance table and the data sheet's rows give the same
// figures, and the window's record shows what belongs to the article's kind (tandem columns,
// intermediate cooler, the current, the motor, the frequency row of the data sheet).
#include "Artikelsuche.h"
#include "DM.h"
#include "DatenblattQuelle.h"
#include "Defs.h"
#include "Einsatzgrenzen.h"
#include "Ergebnisliste.h"
#include "ILKStoffNeu.h"
#include "Leistungstabelle.h"
#include "Luko.h"
#include "Rechenfixture.h"
#include "SucheKern.h"
#include "TechnikRechnen.h"
#include "TechnikSeite.h"
#include "TestSupport.h"
#include "Zahlen.h"
#include "Zugriff.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

double R2(double x) {
    return std::round(x * 100) / 100;
}
double R20(double x) {
    return std::nearbyint(x * 20) / 20;
}

std::optional<double> Zahl(const QString& text) {
    double w = 0;
    if (!ZahlLesen(TausenderEntfernen(text), &w)) return std::nullopt;
    return w;
}

// An article of the installation as the tests pick it.
using Artikel = TTestArtikel;

// The demo installation's tables in a folder of the suite's own.
class Artikelarten : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ResetGlobals();
        tmp = new TestFolder;
        const QString quelle = QStringLiteral(SELKON_DIR "/Daten");
        QDir().mkpath(tmp->file("Daten"));
        for (const QString& f : QDir(quelle).entryList({"*.cds", "Stand.dat"}))
            QFile::copy(quelle + "/" + f, tmp->file("Daten/" + f));
        dm = new TDataModule1(tmp->path());
        dm->StartTabellenOeffnen();
        stoff = StoffLaden([](const QString& m) { meldungen << m; }).release();
        KondErstellen(*dm);
        *artikel = ArtikelSuchen(*dm, {});
    }
    static void TearDownTestSuite() {
        delete stoff;
        delete dm;
        delete tmp;
        artikel->clear();
        stoff = nullptr;
        dm = nullptr;
        tmp = nullptr;
    }
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        meldungen.clear();
    }

    // The first article of a group (optionally whose designation contains `teil`) with data of its
    // own, else the first one at all.
    static Artikel Erster(int gruppe, const char* teil = "") {
        for (bool basis : {false, true})
            if (const Artikel a = ArtikelFinden(*dm, TArtikelArt().Gruppe(gruppe).Teil(teil).Basis(basis)))
                return a;
        return {};
    }

    // The designation the result list hands over: a duplex with its "U".
    static QString Listenname(const Artikel& a) {
        const int art = ProduktArt(a.gruppe);
        return art == 14 || art == 15 ? "U" + a.bezeichnung : a.bezeichnung;
    }

    // A window opened as the result list opens it, at -10/40 (condensing units: air inlet 32).
    static TTechnikFenster Oeffnen(const Artikel& a, const QString& kaeltemittel, const TEinheiten& e) {
        TTechnikFenster f;
        FensterAnlegen(f, e);
        TTechnikAufruf auf;
        auf.Typen = {{Listenname(a), a.id}};
        auf.Typ = Listenname(a);
        auf.Kaeltemittel = kaeltemittel;
        auf.T0 = "-10";
        auf.Tc = "40";
        auf.Tsaug = "20";
        auf.Tu = "0";
        auf.Tue = "5";
        auf.Aggregatmodus = a.gruppe == 55 || a.gruppe == 57;
        auf.Tle = "32";
        auf.Frequenz = "50";
        AusErgebnislisteOeffnen(*dm, *stoff, e, f, auf);
        return f;
    }

    static double Feld(const TTechnikFenster& f, const char* name) {
        const auto v = Zahl(f.F(name).text);
        EXPECT_TRUE(v.has_value()) << name << ": " << f.F(name).text.toStdString();
        return v.value_or(NAN);
    }

    static inline TestFolder* tmp = nullptr;
    static inline TDataModule1* dm = nullptr;
    static inline TStoff* stoff = nullptr;
    static inline QStringList meldungen;
    static inline std::vector<Artikel>* artikel = new std::vector<Artikel>;
};

// What the window computed against PunktRechnen at the window's own inputs, counted.
struct Zaehler {
    int artikel = 0, punkte = 0, werte = 0, nichtRechenbar = 0, zeilen = 0, zellen = 0, blaetter = 0;
    QStringList abweichungen;
    void Vergleich(const QString& wo, const char* was, double ist, double soll, double toleranz) {
        ++werte;
        if (!(std::abs(ist - soll) <= toleranz) && abweichungen.size() < 1000)
            abweichungen << QStringLiteral("%1 %2: shown %3, computed %4")
                                .arg(wo, QLatin1String(was))
                                .arg(ist, 0, 'g', 10)
                                .arg(soll, 0, 'g', 10);
    }
};

} // namespace

// A duplex opened from the product browser is the same tandem as from the result list: the "U"
// form, both compressors and the captions of their columns.
TEST_F(Artikelarten, ADuplexFromTheBrowserIsTheTandemOfTheResultList) {
    const TEinheiten e = KwUndCelsius();
    for (int gruppe : {29, 30}) {
        const Artikel a = Erster(gruppe);
        ASSERT_NE(a.id, 0) << "no article of group " << gruppe;
        TTechnikFenster liste = Oeffnen(a, "R404A, R507", e);
        ASSERT_TRUE(liste.Gueltig) << liste.Meldung.toStdString();

        TVorgaben v;
        v.t0 = -10, v.tc = 40, v.tsaug = 20, v.tu = 0, v.tue = 5, v.Kaeltemittel = "R404A, R507";
        TTechnikFenster browser;
        FensterAnlegen(browser, e);
        AusErgebnislisteOeffnen(*dm, *stoff, e, browser,
                                BrowserAufruf({{a.bezeichnung, a.id}}, gruppe, v, e));
        ASSERT_TRUE(browser.Gueltig) << browser.Meldung.toStdString();

        EXPECT_TRUE(browser.Tandem) << a.bezeichnung.toStdString();
        EXPECT_TRUE(browser.F("ComboBox1").text.startsWith('U')) << browser.F("ComboBox1").text.toStdString();
        EXPECT_EQ(browser.F("Q2").text, liste.F("Q2").text);
        EXPECT_NEAR(Feld(browser, "Q2"), Feld(browser, "Q2V1") + Feld(browser, "Q2V2"), 0.011);
        for (const char* n :
             {"lblSumme", "lblVerdichter1", "lblVerdichter2", "Q2V1", "Q2V2", "panV2", "StromV2"})
            EXPECT_TRUE(browser.F(n).sichtbar) << n;
        EXPECT_EQ(browser.F("lblSumme").text, "1+2:");
    }
}

// Which controls each kind shows; a single compressor no tandem column, groups 23 and 26 the
// intermediate cooler's temperature instead of the subcooling, a tandem at another frequency
// than 50 or 60 Hz no current at all.
TEST_F(Artikelarten, EachKindShowsItsOwnControls) {
    const TEinheiten e = KwUndCelsius();
    struct Fall {
        const char* name;
        Artikel artikel;
        const char* hz;
        std::vector<const char*> sichtbar, verborgen;
    };
    const std::vector<Fall> faelle = {
        {"single",
         Erster(24),
         "50",
         {"Q2", "strom", "stromtext", "Label10", "ediHz", "tu", "Label4", "Image4"},
         {"Q2V1", "Q2V2", "panV2", "StromV1", "StromV2", "lblSumme", "tFUA", "TntLabel23", "ediHZ2",
          "TntLabel21", "Image5"}},
        {"two-stage group 23",
         Erster(23),
         "50",
         {"tFUA", "TntLabel23", "TntLabel22", "Image3", "Label19", "ediN"},
         {"tu", "sptu", "Label4", "Label12", "Q2V1", "StromV1", "strom"}},
        {"group 26", Erster(26), "50", {"tFUA", "TntLabel23", "cmbHZ", "Label10"}, {"tu", "ediHz", "Q2V1"}},
        {"tandem at 50 Hz",
         Erster(30),
         "50",
         {"Q2V1", "Q2V2", "StromV1", "StromV2", "strom", "lblVerdichter1", "TntLabel21", "ediHZ2", "Image5"},
         {"Label10", "Image4", "tFUA"}},
        {"tandem at 55 Hz",
         Erster(30),
         "55",
         {"Q2V1", "Q2V2", "ediHZ2"},
         {"StromV1", "StromV2", "strom", "stromtext"}},
        {"open compressor",
         Erster(33),
         "50",
         {"ediN", "Label21", "spannung", "drehmomenttext", "Label19"},
         {"ediHz", "Label10", "strom", "Label52", "Q2V1"}},
        {"condensing unit", Erster(55), "50", {"tcle", "tle", "tletxt"}, {"tc", "Sptc", "Q2V1"}},
    };
    for (const Fall& fall : faelle) {
        ASSERT_NE(fall.artikel.id, 0) << fall.name;
        TTechnikFenster f = Oeffnen(fall.artikel, "R404A, R507", e);
        f.F("ediHz").text = fall.hz;
        NeuesBild(*dm, *stoff, e, f);
        ASSERT_TRUE(f.Gueltig) << fall.name << ": " << f.Meldung.toStdString();
        for (const char* n : fall.sichtbar)
            EXPECT_TRUE(f.F(n).sichtbar) << fall.name << ": " << n << " hidden";
        for (const char* n : fall.verborgen)
            EXPECT_FALSE(f.F(n).sichtbar) << fall.name << ": " << n << " shown";
    }
    // A name the window does not have is a fault, not a new control.
    TTechnikFenster f;
    FensterAnlegen(f, e);
    EXPECT_THROW(f.F("Panel13"), SelkonError);
    EXPECT_THROW(f.F("tFAU"), SelkonError);
    EXPECT_THROW(f.Panel("Panel99"), SelkonError);
}

TEST_F(Artikelarten, TheIntermediateCoolerShowsItsOutletTemperature) {
    const TEinheiten e = KwUndCelsius();
    for (int gruppe : {23, 26}) {
        const Artikel a = Erster(gruppe);
        ASSERT_NE(a.id, 0);
        TTechnikFenster f = Oeffnen(a, "R404A, R507", e);
        ASSERT_TRUE(f.Gueltig) << f.Meldung.toStdString();
        EXPECT_TRUE(f.F("tFUA").sichtbar);
        // At the t0 and tc the window computed with (its envelope may have moved -10/40).
        const double t0 = Feld(f, "t0"), tc = Feld(f, "tc");
        EXPECT_EQ(f.F("tFUA").text,
                  ZahlMitNachKomma(0.68800003 * t0 + 15.8600022 + 0.29799997 * tc + 0.000066666 * t0 * tc, 2))
            << gruppe;
        EXPECT_EQ(f.F("tu").text, "0");
    }
}

// Group 26 chooses 50 or 60 Hz only: another frequency is computed and shown as 50.
TEST_F(Artikelarten, Group26ComputesAnotherFrequencyAs50Hz) {
    const TEinheiten e = KwUndCelsius();
    TTechnikFenster f = Oeffnen(Erster(26), "R404A, R507", e);
    const QString q2 = f.F("Q2").text;
    f.F("ediHz").text = "55";
    NeuesBild(*dm, *stoff, e, f);
    EXPECT_EQ(f.F("ediHz").text, "50");
    EXPECT_EQ(f.F("cmbHZ").text, "50");
    EXPECT_EQ(f.F("Q2").text, q2);
}

// On the slow winding the condenser capacity is that of the slow winding's capacity and power.
TEST_F(Artikelarten, TheSlowWindingsCondenserCapacityFollowsItsCapacityAndPower) {
    const TEinheiten e = KwUndCelsius();
    const Artikel a = Erster(45, "8/4");
    ASSERT_NE(a.id, 0);
    TTechnikFenster f = Oeffnen(a, "R404A, R507", e);
    ASSERT_TRUE(f.F("pol").sichtbar);
    const double cop = Feld(f, "Edit4");
    PolUmschalten(*dm, e, f);
    NeuesBild(*dm, *stoff, e, f);
    ASSERT_TRUE(f.Gueltig) << f.Meldung.toStdString();
    const double k = ProduktArt(a.gruppe) == 3 ? 0.85 : 1.0;
    EXPECT_NEAR(Feld(f, "Edit7"), Feld(f, "Q2") + k * Feld(f, "pan"), 0.04);
    EXPECT_EQ(Feld(f, "Edit4"), cop);
}

// The motor line names the motor of the chosen frequency where the article has one.
TEST_F(Artikelarten, TheMotorLineNamesTheMotorOfTheChosenFrequency) {
    const TEinheiten e = KwUndCelsius();
    // An article that has a 60 Hz motor besides its 50 Hz one.
    Artikel mitZwei;
    for (const Artikel& a : *artikel) {
        if (a.basis || ProduktArt(a.gruppe) != 4) continue;
        dm->TBArtikel.Locate({a.id});
        int motoren = 0;
        bool hz60 = false;
        TTable& ma = dm->TBMotorArtikel;
        for (ma.First(); !ma.Eof(); ma.Next(), ++motoren)
            hz60 = hz60 || dm->TBMotoren.AsString("Spannung").contains("60 Hz");
        if (motoren > 1 && hz60) {
            mitZwei = a;
            break;
        }
    }
    ASSERT_NE(mitZwei.id, 0);
    TTechnikFenster f = Oeffnen(mitZwei, "R404A, R507", e);
    EXPECT_FALSE(f.F("MotorCombo").text.contains("60 Hz")) << f.F("MotorCombo").text.toStdString();
    f.F("ediHz").text = "60";
    NeuesBild(*dm, *stoff, e, f);
    EXPECT_TRUE(f.F("MotorCombo").text.contains("60 Hz")) << f.F("MotorCombo").text.toStdString();
}

// The data sheet's frequency rows are frequencies for every compressor with a motor, a tandem's
// too, and its table conditions name the frequency.
TEST_F(Artikelarten, TheDataSheetNamesTheFrequencyOfAMotorCompressor) {
    const TEinheiten e = KwUndCelsius();
    struct Fall {
        Artikel artikel;
        const char* beschriftung;
        const char* einheit;
    };
    const Fall faelle[] = {{Erster(30), "Frequenz Verdichter 1", "Hz"},
                           {Erster(24), "Frequenz", "Hz"},
                           {Erster(33), "Drehzahl", "1/min"}};
    for (const Fall& fall : faelle) {
        TTechnikFenster f = Oeffnen(fall.artikel, "R404A, R507", e);
        ASSERT_TRUE(f.Gueltig) << f.Meldung.toStdString();
        std::array<TDatenblattWert, 8> links, rechts;
        BetriebspunktZeilen(f, TechnikBeschriftung, links, rechts);
        EXPECT_EQ(links[1].text, fall.beschriftung) << fall.artikel.bezeichnung.toStdString();
        EXPECT_EQ(links[1].einheit, fall.einheit) << fall.artikel.bezeichnung.toStdString();
        if (f.Tandem) {
            EXPECT_EQ(links[2].einheit, "Hz");
        }
        const TDatenblattQuelle q = DatenblattQuelleBauen(*dm, f, {}, "De");
        EXPECT_EQ(q.tabellenBedingungen[0].einheit, fall.einheit) << fall.artikel.bezeichnung.toStdString();
    }
}

// The sweep: every article of the demo catalogue with each of its refrigerants at two operating
// points (the middle of its envelope, and near its edge with other suction gas, subcooling,
// superheat and frequency or speed). The window's outputs are PunktRechnen at the window's own
// inputs, rounded as shown; the data sheet's rows carry the window's texts; every filled cell of the
// performance table at the first point is the point of its cell; and every row of four searches is
// the window opened from that row.
TEST_F(Artikelarten, ListWindowPointTableAndDataSheetAgreeForEveryArticle) {
    const TEinheiten e = KwUndCelsius();
    Zaehler z;
    for (const Artikel& a : *artikel) {
        const bool luko = a.gruppe == 55 || a.gruppe == 57;
        TTechnikFenster f = Oeffnen(a, "R404A, R507", e);
        if (f.AktArtikelID == 0 || f.Kaeltemittelliste.isEmpty()) continue;
        ++z.artikel;
        bool tabelle = true;
        for (const QString& km : f.Kaeltemittelliste) {
            for (int punkt = 0; punkt < 2; ++punkt) {
                TTechnikFenster w = Oeffnen(a, km, e);
                if (w.F("KMListbox").text != km) continue;
                // The envelope's bounds for this refrigerant.
                PunktPositionieren(*dm, a.id, km.contains("R404A") ? "R404A" : km);
                const EnvelopeResult g = EnvelopeTest(*dm, -10, 40, 20);
                const QString wo =
                    QStringLiteral("%1 (%2) %3 point %4").arg(a.bezeichnung).arg(a.id).arg(km).arg(punkt + 1);
                double t0 = std::round((g.T0Min + g.T0Max) / 2), tc = std::round((g.TcMin + g.TcMax) / 2);
                double tsaug = 20, tu = 2, tue = 5;
                QString hz = "50", n = "1450";
                if (punkt == 1) {
                    t0 = g.T0Min + 2;
                    tc = g.TcMax - 2;
                    tue = 8;
                    tsaug = std::min(30.0, t0 + 18);
                    tu = 5;
                    hz = "60";
                    n = "1750";
                }
                w.F("t0").text = ZahlAllgemein(t0);
                w.F("tc").text = ZahlAllgemein(tc);
                w.F("tle").text = ZahlAllgemein(punkt == 0 ? 32 : 38);
                w.F("tsaug").text = ZahlAllgemein(tsaug);
                w.F("tu").text = ZahlAllgemein(tu);
                w.F("tue").text = ZahlAllgemein(tue);
                w.F("ediHz").text = hz;
                w.F("ediHZ2").text = hz;
                w.F("ediN").text = n;
                NeuesBild(*dm, *stoff, e, w);
                ++z.punkte;
                if (!w.Gueltig) {
                    ++z.nichtRechenbar;
                    continue;
                }
                // PunktRechnen at what the window used.
                TPunktEingabe p;
                p.ArtikelID = a.id;
                p.Kaeltemittel = km;
                p.T0 = Feld(w, "t0");
                if (w.LuftGekuehlt)
                    p.Tle = Feld(w, "tle");
                else
                    p.Tc = Feld(w, "tc");
                p.SuctionGasTemp = Feld(w, "tsaug");
                p.Subcooling = w.F("tu").sichtbar ? Feld(w, "tu") : 0;
                p.UsefulSuperheat = Feld(w, "tue");
                p.Speed = Feld(w, "ediN");
                p.Frequency = Feld(w, "ediHz");
                TPunktErgebnis r1, r2;
                try {
                    r1 = PunktRechnen(*dm, *stoff, p);
                    if (w.Tandem) {
                        p.Frequency = Feld(w, "ediHZ2");
                        r2 = PunktRechnen(*dm, *stoff, p);
                    }
                } catch (const SelkonError& x) {
                    z.abweichungen << wo + ": the window computed what point refuses: " + x.message();
                    continue;
                }
                const OperatingPoint& o1 = r1.Punkt;
                const OperatingPoint& o2 = r2.Punkt; // zero outside a tandem
                const double k = r1.ProduktArt == 3 ? 0.85 : 1.0;
                const double q0 = R2(o1.Q0) + R2(o2.Q0), pe = R2(o1.PowerInput) + R2(o2.PowerInput);
                z.Vergleich(wo, "Q2", Feld(w, "Q2"), q0, 0.0051);
                z.Vergleich(wo, "Q3", Feld(w, "Q3"), R20(o1.Q0Useful) + R20(o2.Q0Useful), 0.0051);
                z.Vergleich(wo, "pan", Feld(w, "pan"), pe, 0.0051);
                z.Vergleich(wo, "Edit7", Feld(w, "Edit7"),
                            R20(o1.Q0 + k * o1.PowerInput) +
                                (w.Tandem ? R20(o2.Q0 + k * o2.PowerInput) : 0.0),
                            0.0051);
                z.Vergleich(wo, "Edit5", Feld(w, "Edit5"), o1.MassFlow + o2.MassFlow, 0.00051);
                if (pe > 0) z.Vergleich(wo, "Edit4", Feld(w, "Edit4"), R2(q0 / pe), 0.0051);
                if (w.F("strom").sichtbar && w.F("strom").text.trimmed() != "-")
                    z.Vergleich(wo, "strom", Feld(w, "strom"),
                                (o1.Current > 0.1 ? o1.Current : 0) +
                                    (w.Tandem && o2.Current > 0.1 ? o2.Current : 0),
                                0.0101);
                if (luko) z.Vergleich(wo, "tcle", Feld(w, "tcle"), o1.Tc, 0.051);
                if (a.gruppe == 23 || a.gruppe == 26) {
                    ++z.werte;
                    if (!w.F("tFUA").sichtbar || w.F("tFUA").text.isEmpty())
                        z.abweichungen << wo + ": tFUA not shown";
                }
                if (!w.Tandem)
                    for (const char* n2 : {"Q2V1", "Q2V2", "panV2", "StromV1", "StromV2"}) {
                        ++z.werte;
                        if (w.F(n2).sichtbar) z.abweichungen << wo + ": tandem column shown: " + n2;
                    }

                // The data sheet's rows are the window's texts.
                std::array<TDatenblattWert, 8> links, rechts;
                BetriebspunktZeilen(w, TechnikBeschriftung, links, rechts);
                ++z.blaetter;
                const std::pair<int, const char*> zeilen[] = {{0, "Q2"},    {1, "Q3"},    {2, "pan"},
                                                              {4, "Edit4"}, {5, "Edit7"}, {6, "Edit5"}};
                for (const auto& [i, feld] : zeilen) {
                    ++z.werte;
                    if (rechts[i].wert != w.F(feld).text.trimmed())
                        z.abweichungen << wo + ": data sheet " + feld + " " + rechts[i].wert;
                }
                ++z.werte;
                if (links[1].einheit != (r1.MitMotor ? QStringLiteral("Hz") : QStringLiteral("1/min")))
                    z.abweichungen << wo + ": data sheet frequency row " + links[1].einheit;

                // The performance table at the first point of the first refrigerant.
                if (!tabelle || punkt != 0) continue;
                tabelle = false;
                TTabellenBereiche b;
                b.Tc = {g.TcMin, g.TcMax, 10};
                b.Tle = {27, 42, 5};
                TLeistungstabelle t;
                try {
                    t = LeistungstabelleRechnen(*dm, *stoff, e, w, b);
                } catch (const SelkonError& x) {
                    z.abweichungen << wo + ": no performance table: " + x.message();
                    continue;
                }
                for (const TLeistungstabelle::Gruppe& gr : t.Gruppen)
                    for (std::size_t c = 0; c < t.T0.size(); ++c) {
                        if (!gr.Q0[c]) continue;
                        ++z.zellen;
                        TPunktEingabe q = p;
                        q.Frequency = Feld(w, "ediHz");
                        q.T0 = t.T0[c];
                        q.Tc.reset();
                        q.Tle.reset();
                        (t.Luko ? q.Tle : q.Tc) = gr.Wert;
                        const TPunktErgebnis s1 = PunktRechnen(*dm, *stoff, q);
                        double soll = s1.Punkt.Q0;
                        if (w.Tandem) {
                            q.Frequency = Feld(w, "ediHZ2");
                            soll += PunktRechnen(*dm, *stoff, q).Punkt.Q0;
                        }
                        const QString zelle =
                            wo + QStringLiteral(" table t0 %1 at %2").arg(t.T0[c]).arg(gr.Wert);
                        z.Vergleich(zelle, "Q0", *gr.Q0[c], soll, 0.0051);
                    }
            }
        }
    }

    // The searches: every listed row is the window opened from it.
    struct Suche {
        const char* name;
        const char* kaeltemittel;
        double t0, tc, leistung;
        bool aggregate;
        QStringList familien; // empty: every compressor family
    };
    const Suche suchen[] = {
        {"R134a -10/40", "R134a", -10, 40, 10, false, {}},
        {"R404A -30/45 (150 kW)", "R404A", -30, 45, 150, false, {}},
        {"R404A -10/40", "R404A", -10, 40, 10, false, {}},
        // Air-cooled units at an air inlet temperature; the sets at a condensing temperature.
        {"units R22 -10/32", "R22", -10, 32, 10, true, {"RBVQML", "RBVQNL"}},
        {"sets R404A -10/40", "R404A", -10, 40, 10, true, {"RBVQMR", "RBVQNR", "RBJRX"}},
        // The boxes of a first start: units and sets together.
        {"units and sets R22 -10/32",
         "R22",
         -10,
         32,
         10,
         true,
         {"RBVQML", "RBVQNL", "RBVQMR", "RBVQNR", "RBJRX"}}};
    for (const Suche& s : suchen) {
        TSuchAnfrage an;
        for (const QString& n : TFamilien::Namen())
            *an.Familien.Flag(n) = s.familien.isEmpty() ? n != "RBVQMR" && n != "RBVQNR" && n != "RBJRX"
                                                        : s.familien.contains(n);
        an.KaeltemittelWaehlen(QLatin1String(s.kaeltemittel));
        an.T0 = s.t0;
        an.Tc = s.tc;
        an.Leistung = s.leistung;
        an.Aggregate = s.aggregate;
        an.Anzeige = e;
        TErgebnisse erg;
        SucheAusfuehren(*dm, *stoff, an, erg);
        EXPECT_GT(erg.Anzahl, 0) << s.name;
        for (int i = 0; i < erg.Anzahl; ++i)
            erg.Satz[i].Row = i;
        for (int i = 0; i < erg.Anzahl; ++i) {
            const vd& r = erg.Satz[i];
            TVorgaben v;
            v.t0 = s.t0, v.tc = s.tc, v.tsaug = 20, v.tu = 0, v.tue = 0;
            TTechnikWahl wahl;
            wahl.Zeile = i;
            wahl.Typ = r.TypeName;
            wahl.Aggregate = s.aggregate;
            TTechnikAufruf auf = TechnikAufrufVorbereiten(*dm, erg, wahl, v, e);
            TTechnikFenster w;
            FensterAnlegen(w, e);
            AusErgebnislisteOeffnen(*dm, *stoff, e, w, auf);
            ++z.zeilen;
            const QString wo =
                QStringLiteral("%1: row %2 %3").arg(QLatin1String(s.name)).arg(i).arg(r.TypeName);
            if (!w.Gueltig) {
                z.abweichungen << wo + ": the window cannot compute it: " + w.Meldung;
                continue;
            }
            // A duplex lists both compressors; the list rounds to 0.05 kW, the window each
            // compressor to 0.01 kW.
            const int art = ProduktArt(
                dm->TBArtikel.Locate({r.ArticleID}) ? dm->TBArtikel.AsInteger("Produktgruppe") : 0);
            const int n = art == 14 || art == 15 ? 2 : 1;
            z.Vergleich(wo, "Q0 (window)", Feld(w, "Q2"), r.Q0, 0.025 + 0.0051 * n);
            // `point` at the listed point gives the listed capacity.
            TPunktEingabe p;
            p.ArtikelID = r.ArticleID;
            p.Kaeltemittel = r.Refrigerant;
            p.T0 = r.T0;
            (r.CondenserIndex > 0 ? p.Tle : p.Tc) = r.Tc;
            p.Subcooling = 0;
            p.UsefulSuperheat = 0;
            try {
                z.Vergleich(wo, "Q0 (point)", AufFuenfHundertstel(n * PunktRechnen(*dm, *stoff, p).Punkt.Q0),
                            r.Q0, 1e-9);
            } catch (const SelkonError& x) {
                z.abweichungen << wo + ": point refuses it: " + x.message();
            }
        }
    }

    std::cout << "[ sweep    ] " << z.artikel << " articles, " << z.punkte << " operating points ("
              << z.nichtRechenbar << " not computable), " << z.zellen << " table cells, " << z.blaetter
              << " data sheets, " << z.zeilen << " listed rows; " << z.werte << " values compared, "
              << z.abweichungen.size() << " differ" << std::endl;
    EXPECT_GT(z.artikel, 0);
    EXPECT_TRUE(z.abweichungen.isEmpty()) << z.abweichungen.mid(0, 40).join('\n').toStdString();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.mid(0, 10).join('\n').toStdString();
}
