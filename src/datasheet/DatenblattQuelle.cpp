/*
 * Turns the state of the technical-data window and an article's descriptive content into the flat
 * record the sheet is printed from. BeschreibungsModelleHolen gathers the content from the
 * database first; DatenblattQuelleBauen then merges it with the window record, leaving the
 * operating-point boxes to BetriebspunktZeilen and the refrigerant's note to KaeltemittelHinweis.
 * Row captions come from a caption function the caller may replace, values and units from the
 * window's controls by name, so the control names used here must match the window's.
 */
#include "DatenblattQuelle.h"

#include "DM.h"
#include "Defs.h"
#include "Stil.h"
#include "TechnikSeite.h"

#include <QCoreApplication>

namespace {

// The captions of the window's labels that the sheet prints, by control name (German, translated
// in the window's context).
struct TBeschriftungEintrag {
    const char* name;
    // The German source text is also the key of the translation: once it is changed here, existing
    // translations no longer match it.
    const char* text;
};
// QT_TRANSLATE_NOOP only marks the texts for extraction. They are translated at each lookup, so a
// change of language takes effect without touching the table.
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

// Page titles do not go through the caption function: TechnikSeitenTitel gives the untranslated
// title, and an empty one is returned as an empty string without asking the translator.
QString SeitenTitel(const char* name) {
    const char* titel = TechnikSeitenTitel(name);
    return *titel ? QCoreApplication::translate("TFrmTechnik", titel) : QString();
}

} // namespace

TBeschreibungsModelle BeschreibungsModelleHolen(TDataModule1& dm, int artikelID, const QString& sprache) {
    TBeschreibungsModelle m;
    m.technDaten = TechnDatenHolen(dm, artikelID, sprache);
    m.lieferumfang = LieferumfangHolen(dm, artikelID, sprache);
    m.zubehoer = ZubehoerHolen(dm, artikelID, sprache);
    m.masse = MasseHolen(dm, artikelID, sprache);
    QString fotoFehler;
    // One call delivers both the path and, through the last argument, the decoded picture, so the
    // two belong together.
    m.foto = BildHolen(dm, artikelID, &fotoFehler, &m.fotoBild);
    // A picture's error does not end the gathering: its message is only collected, the drawing's
    // before the photo's.
    for (const QString& fehler : {m.masse.fehler, fotoFehler})
        if (!fehler.isEmpty()) m.bildFehler << fehler;
    return m;
}

QString TechnikBeschriftung(const QString& name) {
    // The comparison is exact, upper and lower case included.
    for (const TBeschriftungEintrag& e : kBeschriftungen)
        if (name == QLatin1String(e.name)) return QCoreApplication::translate("TFrmTechnik", e.text);
    return {};
}

// The row positions are part of the layout: a hidden row leaves a gap instead of moving the later
// ones up. Only the rows after the frequency on the left shift, by one, when there is a second
// frequency.
void BetriebspunktZeilen(const TTechnikFenster& f, const TBeschriftung& beschriftung,
                         std::array<TDatenblattWert, 8>& links, std::array<TDatenblattWert, 8>& rechts) {
    // Values are trimmed, units are taken as they stand. A null `einheit` marks a row without a
    // unit, such as the motor or the COP.
    const auto zeile = [&](const char* text, const char* wert, const char* einheit) {
        return TDatenblattWert{beschriftung(QLatin1String(text)), f.F(QLatin1String(wert)).text.trimmed(),
                               einheit ? f.F(QLatin1String(einheit)).text : QString()};
    };
    const auto sichtbar = [&](const char* name) { return f.F(QLatin1String(name)).sichtbar; };
    // Rows skipped below must come out empty even when the caller passes arrays that are already
    // filled.
    links.fill({});
    rechts.fill({});

    if (sichtbar("MotorComboText")) links[0] = zeile("MotorComboText", "MotorCombo", nullptr);
    // The condensing temperature has two controls in the window; the sheet takes its value from
    // the one that is showing.
    const char* tc = sichtbar("tc") ? "tc" : "tcle";
    // A tandem's second frequency stands under the first one's.
    std::size_t i = 1;
    // With one frequency row, it takes index 1, t0 index 2, tc index 3 and the air inlet
    // temperature index 4. With two, they take 1 and 2, t0 takes 3 and tc takes 4, which uses up
    // the room before the subcooling at index 5.
    for (const TFrequenzZeile& r : FrequenzZeilen(f))
        links[i++] = zeile(r.beschriftung, r.wert, r.einheit);
    links[i++] = zeile("Label7", "t0", "Label3");
    links[i++] = zeile("Label6", tc, "Label2");
    // The tandem check protects index 5: after two frequency rows `i` is already 5, the place of
    // the subcooling.
    if (!f.Tandem && sichtbar("tletxt")) links[i] = zeile("tletxt", "tle", "tletxt2");
    // From here on the rows have fixed places, independent of `i`.
    if (sichtbar("tu")) links[5] = zeile("Label4", "tu", "Label12");
    links[6] = zeile("Label8", "tsaug", "Label14");
    links[7] = zeile("Label5", "tue", "Label13");

    rechts[0] = zeile("Label18", "Q2", "Label30");
    rechts[1] = zeile("Label17", "Q3", "Label31");
    // The value and unit are the same in both cases; only the caption depends on whether Label19
    // is showing.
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
    // Trimmed and in upper case, so that " r744" is recognised as well.
    const QString km = kaeltemittel.trimmed().toUpper();
    if (km != QLatin1String("R410A") && km != QLatin1String("R744")) return {};
    TTable& res = dm.Oeffnen(dm.TBTextRes);
    if (!res.Locate({316, 2})) return {};
    // Only the test for English ignores case; the column name for other languages takes the code
    // as passed, so "FR" reads "Text_FR".
    const QString feld =
        sprache.toUpper() == QLatin1String("EN") ? QStringLiteral("Text") : "Text_" + sprache;
    // The column's existence is checked before its content, because a language may have no column
    // of its own.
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
    // An empty list means the caller has no wish of its own, and the default families are used.
    q.schrift = schrift.isEmpty() ? SchriftFamilien() : schrift;
    q.vorbehalten = beschriftung(QStringLiteral("Label59"));

    for (int i = 0; i < kDatenblattAbschnitte; ++i) {
        TDatenblattSeite& s = q.seiten[static_cast<std::size_t>(i)];
        // The first section has no page in the window, so its title is an ordinary caption and it
        // keeps the default of being visible.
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
    // One pair of empty strings keeps a row in the table, so the sheet shows the same empty row as
    // the window.
    if (q.technischeDaten.empty()) q.technischeDaten.emplace_back();
    q.bemerkungenTitel = beschriftung(QStringLiteral("Label42"));
    for (const TFussnotenText& n : m.technDaten.fussnoten)
        q.bemerkungen << n.text;

    q.lieferumfang = m.lieferumfang;
    q.zubehoer = m.zubehoer;
    q.zeichnung = m.masse.bild;
    q.anschluesse = m.masse.anschluesse;
    q.foto = m.fotoBild;
    q.fotoTitel = beschriftung(QStringLiteral("Label51"));
    // The window hides the page of a missing picture.
    if (q.zeichnung.isNull()) q.seiten[kMasse - 1].sichtbar = false;
    // This has to follow the loop above, which sets the visibility from the window's record and
    // would otherwise overwrite it.
    if (q.foto.isNull()) q.seiten[kProduktfoto - 1].sichtbar = false;

    // The conditions of the performance table: the frequency row of the operating point, the
    // subcooling and the suction gas temperature.
    const auto zeile = [&](const char* text, const char* wert, const char* einheit) {
        // Unlike the helper in BetriebspunktZeilen, this one needs a unit control for every row; a
        // null name is not handled.
        return TDatenblattWert{beschriftung(QLatin1String(text)), f.F(QLatin1String(wert)).text.trimmed(),
                               f.F(QLatin1String(einheit)).text};
    };
    // There is room for a single frequency row here, so it is chosen by MitMotor alone instead of
    // listing a tandem's two.
    const TFrequenzZeile frequenz = FrequenzZeile(f.MitMotor);
    q.tabellenBedingungen = {zeile(frequenz.beschriftung, frequenz.wert, frequenz.einheit),
                             zeile("Label4", "tu", "Label12"), zeile("Label8", "tsaug", "Label14")};
    return q;
}
