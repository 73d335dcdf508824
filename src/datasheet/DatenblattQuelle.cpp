#include "DatenblattQuelle.h"

#include "DM.h"
#include "Defs.h"
#include "Stil.h"
#include "TechnikSeite.h"

#include <QCoreApplication>
#include <QImageReader>

namespace {

// The captions of the window's labels that the sheet prints, by control name (German, translated
// in the window's context).
struct TBeschriftungEintrag {
    const char* name;
    const char* text;
};
const TBeschriftungEintrag kBeschriftungen[] = {
    {"Label29", QT_TRANSLATE_NOOP("TFrmTechnik", "Kältemittel")},
    {"Label10", QT_TRANSLATE_NOOP("TFrmTechnik", "Frequenz")},
    {"TntLabel19", QT_TRANSLATE_NOOP("TFrmTechnik", "Frequenz Verdichter 2")},
    {"TntLabel21", QT_TRANSLATE_NOOP("TFrmTechnik", "Frequenz Verdichter 1")},
    {"Label21", QT_TRANSLATE_NOOP("TFrmTechnik", "Drehzahl")},
    {"Label7", QT_TRANSLATE_NOOP("TFrmTechnik", "Verdampfungstemperatur")},
    {"Label6", QT_TRANSLATE_NOOP("TFrmTechnik", "Verflüssigungstemperatur")},
    {"tletxt", QT_TRANSLATE_NOOP("TFrmTechnik", "Lufteintrittstemperatur")},
    {"Label4", QT_TRANSLATE_NOOP("TFrmTechnik", "Unterkühlung")},
    {"Label8", QT_TRANSLATE_NOOP("TFrmTechnik", "Sauggastemperatur")},
    {"Label5", QT_TRANSLATE_NOOP("TFrmTechnik", "Überhitzung (Verdampfer)")},
    {"Label18", QT_TRANSLATE_NOOP("TFrmTechnik", "Verdichterkälteleistung")},
    {"Label17", QT_TRANSLATE_NOOP("TFrmTechnik", "Verdampferkälteleistung")},
    {"Label52", QT_TRANSLATE_NOOP("TFrmTechnik", "Leistungsaufnahme")},
    {"Label19", QT_TRANSLATE_NOOP("TFrmTechnik", "Antriebsleistung")},
    {"stromtext", QT_TRANSLATE_NOOP("TFrmTechnik", "Stromaufnahme")},
    {"drehmomenttext", QT_TRANSLATE_NOOP("TFrmTechnik", "Drehmoment")},
    {"Label22", QT_TRANSLATE_NOOP("TFrmTechnik", "Kälteleistungszahl (COP)")},
    {"Label23", QT_TRANSLATE_NOOP("TFrmTechnik", "Verflüssigungsleistung")},
    {"Label20", QT_TRANSLATE_NOOP("TFrmTechnik", "Massenstrom")},
    {"TntLabel23", QT_TRANSLATE_NOOP("TFrmTechnik", "Temperatur am Zwischenkühleraustritt")},
    {"MotorComboText", QT_TRANSLATE_NOOP("TFrmTechnik", "Motor")},
    {"lblLeistungsdaten", QT_TRANSLATE_NOOP("TFrmTechnik", "Leistungsdaten")},
    {"Label59", QT_TRANSLATE_NOOP("TFrmTechnik", "Änderungen vorbehalten.")},
    {"Label42", QT_TRANSLATE_NOOP("TFrmTechnik", "Bemerkungen:")},
    {"Label51", QT_TRANSLATE_NOOP("TFrmTechnik", "Abbildung ähnlich")},
};

// The sections' pages in the window, by section number - 1 (the first has none).
const char* const kSeiten[kDatenblattAbschnitte] = {"",          "TabSheet2", "TabSheet3", "TabSheet6",
                                                    "TabSheet5", "TabSheet4", "TabSheet1", "TabSheet7"};

QString SeitenTitel(const char* name) {
    for (const TSeitenName& s : TechnikSeitenNamen())
        if (qstrcmp(s.name, name) == 0) return QCoreApplication::translate("TFrmTechnik", s.titel);
    return {};
}

// A picture file as it is, at its own resolution; null when it is missing or unreadable.
QImage Bild(const QString& pfad) {
    if (pfad.isEmpty()) return {};
    QImageReader leser(pfad);
    leser.setAutoTransform(true);
    return leser.read();
}

} // namespace

TBeschreibungsModelle BeschreibungsModelleHolen(TDataModule1& dm, int artikelID, const QString& sprache) {
    TBeschreibungsModelle m;
    m.technDaten = TechnDatenHolen(dm, artikelID, sprache);
    m.lieferumfang = LieferumfangHolen(dm, artikelID, sprache);
    m.zubehoer = ZubehoerHolen(dm, artikelID, sprache);
    m.masse = MasseHolen(dm, artikelID, sprache);
    m.foto = BildHolen(dm, artikelID);
    return m;
}

QString TechnikBeschriftung(const QString& name) {
    for (const TBeschriftungEintrag& e : kBeschriftungen)
        if (name == QLatin1String(e.name)) return QCoreApplication::translate("TFrmTechnik", e.text);
    return {};
}

namespace {

TDatenblattWert FrequenzZeile(const TTechnikFenster& f, const TBeschriftung& beschriftung) {
    // A compressor with its own motor runs at a mains frequency, an open one at a shaft speed;
    // which captions the window's layout shows (a tandem's differ) does not decide it.
    if (!f.MitMotor)
        return {beschriftung(QStringLiteral("Label21")), f.F(QStringLiteral("ediN")).text.trimmed(),
                f.F(QStringLiteral("Label9")).text};
    return {beschriftung(QStringLiteral("Label10")), f.F(QStringLiteral("ediHz")).text.trimmed(),
            f.F(QStringLiteral("Label11")).text};
}

} // namespace

void BetriebspunktZeilen(const TTechnikFenster& f, const TBeschriftung& beschriftung,
                         std::array<TDatenblattWert, 8>& links, std::array<TDatenblattWert, 8>& rechts) {
    const auto zeile = [&](const char* text, const char* wert, const char* einheit) {
        return TDatenblattWert{beschriftung(QLatin1String(text)), f.F(QLatin1String(wert)).text.trimmed(),
                               einheit ? f.F(QLatin1String(einheit)).text : QString()};
    };
    const auto sichtbar = [&](const char* name) { return f.F(QLatin1String(name)).sichtbar; };
    links.fill({});
    rechts.fill({});

    if (sichtbar("MotorComboText")) links[0] = zeile("MotorComboText", "MotorCombo", nullptr);
    const TDatenblattWert frequenz = FrequenzZeile(f, beschriftung);
    const char* tc = sichtbar("tc") ? "tc" : "tcle";
    if (f.Tandem) {
        // Two compressors: the second one's frequency under the first one's.
        links[1] = {beschriftung(QStringLiteral("TntLabel21")), frequenz.wert, frequenz.einheit};
        links[2] = zeile("TntLabel19", "ediHZ2", "TntLabel20");
        links[3] = zeile("Label7", "t0", "Label3");
        links[4] = zeile("Label6", tc, "Label2");
    } else {
        links[1] = frequenz;
        links[2] = zeile("Label7", "t0", "Label3");
        links[3] = zeile("Label6", tc, "Label2");
        if (sichtbar("tletxt")) links[4] = zeile("tletxt", "tle", "tletxt2");
    }
    if (sichtbar("tu")) links[5] = zeile("Label4", "tu", "Label12");
    links[6] = zeile("Label8", "tsaug", "Label14");
    links[7] = zeile("Label5", "tue", "Label13");

    rechts[0] = zeile("Label18", "Q2", "Label30");
    rechts[1] = zeile("Label17", "Q3", "Label31");
    rechts[2] = zeile(sichtbar("Label19") ? "Label19" : "Label52", "pan", "Label33");
    // The electrical row: the torque of an open compressor, else the current.
    if (sichtbar("spannung")) {
        rechts[3] = zeile("drehmomenttext", "spannung", "DrehmomentText2");
    } else if (sichtbar("stromtext")) {
        rechts[3] = zeile("stromtext", "strom", "StromText2");
    }
    rechts[4] = zeile("Label22", "Edit4", nullptr);
    rechts[5] = zeile("Label23", "Edit7", "Label34");
    rechts[6] = zeile("Label20", "Edit5", "Label35");
    if (sichtbar("tFUA")) rechts[7] = zeile("TntLabel23", "tFUA", "TntLabel22");
}

QString KaeltemittelHinweis(TDataModule1& dm, const QString& kaeltemittel, const QString& sprache) {
    const QString km = kaeltemittel.trimmed().toUpper();
    if (km != QLatin1String("R410A") && km != QLatin1String("R744")) return {};
    TTable& res = dm.Oeffnen(dm.TBTextRes);
    if (!res.Locate({316, 2})) return {};
    const QString feld =
        sprache.toUpper() == QLatin1String("EN") ? QStringLiteral("Text") : "Text_" + sprache;
    if (res.FeldIndex(feld) < 0 || res.IsNull(feld)) return {};
    return MarkupUmwandeln(res.AsString(feld), sprache);
}

TDatenblattQuelle DatenblattQuelleBauen(TDataModule1& dm, const TTechnikFenster& f,
                                        const TBeschreibungsModelle& m, const QString& sprache,
                                        const TBeschriftung& beschriftung, const QStringList& schrift) {
    TDatenblattQuelle q;
    q.bezeichnung = f.F(QStringLiteral("ComboBox1")).text;
    q.kaeltemittelText = beschriftung(QStringLiteral("Label29"));
    q.kaeltemittel = f.F(QStringLiteral("KMListbox")).text;
    q.programm = ProgrammVersion() + QLatin1Char(' ');
    q.logo = DruckLogo();
    q.schrift = schrift.isEmpty() ? SchriftFamilien() : schrift;
    q.vorbehalten = beschriftung(QStringLiteral("Label59"));

    for (int i = 0; i < kDatenblattAbschnitte; ++i) {
        TDatenblattSeite& s = q.seiten[static_cast<std::size_t>(i)];
        if (i == 0) {
            s.titel = beschriftung(QStringLiteral("lblLeistungsdaten"));
            continue;
        }
        s.titel = SeitenTitel(kSeiten[i]);
        s.sichtbar = f.F(QLatin1String(kSeiten[i])).sichtbar;
    }

    BetriebspunktZeilen(f, beschriftung, q.links, q.rechts);
    q.kaeltemittelHinweis = KaeltemittelHinweis(dm, q.kaeltemittel, sprache);

    // The technical values grid shows one empty row when the article has none.
    for (const TTechnWert& w : m.technDaten.zeilen)
        q.technischeDaten.emplace_back(w.beschreibung, w.wert);
    if (q.technischeDaten.empty()) q.technischeDaten.emplace_back();
    q.bemerkungenTitel = beschriftung(QStringLiteral("Label42"));
    for (const TFussnotenText& n : m.technDaten.fussnoten)
        q.bemerkungen << n.text;

    q.lieferumfang = m.lieferumfang;
    q.zubehoer = m.zubehoer;
    q.zeichnung = Bild(m.masse.zeichnung);
    q.anschluesse = m.masse.anschluesse;
    q.foto = Bild(m.foto);
    q.fotoTitel = beschriftung(QStringLiteral("Label51"));
    // The window hides the page of a missing picture.
    if (q.zeichnung.isNull()) q.seiten[kMasse - 1].sichtbar = false;
    if (q.foto.isNull()) q.seiten[kProduktfoto - 1].sichtbar = false;

    // The conditions of the performance table: the frequency row of the operating point, the
    // subcooling and the suction gas temperature.
    const auto zeile = [&](const char* text, const char* wert, const char* einheit) {
        return TDatenblattWert{beschriftung(QLatin1String(text)), f.F(QLatin1String(wert)).text.trimmed(),
                               f.F(QLatin1String(einheit)).text};
    };
    q.tabellenBedingungen = {FrequenzZeile(f, beschriftung), zeile("Label4", "tu", "Label12"),
                             zeile("Label8", "tsaug", "Label14")};
    return q;
}
