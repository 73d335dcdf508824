#include "Ausschreibung.h"
#include "Speichern.h"

#include "Beschreibung.h"
#include "DM.h"
#include "Defs.h"
#include "TechnikSeite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cmath>

namespace {

QString Tr(const char* deutsch) {
    return QCoreApplication::translate("TFrmTechnik", deutsch);
}

// The fixed texts of the tender text (a hidden list of the window in the original layout).
const char* const kTechnischeDaten = QT_TRANSLATE_NOOP("TFrmTechnik", "Technische Daten");
const char* const kBetriebspunkt = QT_TRANSLATE_NOOP("TFrmTechnik", "bei folgendem Betriebspunkt:");
const char* const kFabrikat = QT_TRANSLATE_NOOP("TFrmTechnik", "Fabrikat:  OSTREL");
const char* const kTyp = QT_TRANSLATE_NOOP("TFrmTechnik", "Typ");
const char* const kBemerkungen = QT_TRANSLATE_NOOP("TFrmTechnik", "Bemerkungen:");

// Collects the paragraphs in the current character style; value lines get their tab stop at the end,
// when the widest caption is known.
class Schreiber {
public:
    explicit Schreiber(const TextBreite& breite) : breite_(breite) {}

    void Stil(bool fett, bool unterstrichen) {
        fett_ = fett;
        unterstrichen_ = unterstrichen;
    }
    // One line per line of the text (a database text has CR LF between its lines).
    void Zeile(const QString& text) {
        for (const QString& z : ZeilenTeilen(text))
            absatz(z);
    }
    void Leerzeile() { absatz(QString()); }
    void Wert(const QString& beschriftung, const QString& wert) {
        werte_.push_back(static_cast<int>(inhalt_.absaetze.size()));
        absatz(beschriftung + QLatin1Char('\t') + wert);
        breiteste_ = std::max(breiteste_, breite_(beschriftung));
    }
    bool Leer() const { return inhalt_.absaetze.isEmpty(); }

    RtfInhalt Ergebnis() {
        // The values' tab stop: the widest caption followed by two default tabs.
        const int tab = inhalt_.standardTab;
        const int stopp = (static_cast<int>(std::floor(breiteste_ / tab)) + 2) * tab;
        for (int i : werte_)
            inhalt_.absaetze[i].tabs = {stopp};
        return inhalt_;
    }

private:
    void absatz(const QString& text) {
        RtfAbsatz a;
        if (!text.isEmpty()) {
            RtfLauf l;
            l.text = text;
            l.fett = fett_;
            l.unterstrichen = unterstrichen_;
            a.laeufe.append(l);
        }
        inhalt_.absaetze.append(a);
    }

    const TextBreite& breite_;
    RtfInhalt inhalt_;
    std::vector<int> werte_;
    double breiteste_ = 0;
    bool fett_ = false, unterstrichen_ = false;
};

// A section of memo texts under the caption of its page.
void Abschnitt(Schreiber& s, const char* seitenTitel, const QStringList& texte) {
    if (!s.Leer())
        for (int i = 0; i < 4; ++i)
            s.Leerzeile();
    s.Stil(true, true);
    s.Zeile(Tr(seitenTitel) + QLatin1Char(':'));
    s.Stil(false, false);
    s.Leerzeile();
    for (const QString& t : texte)
        s.Zeile(t);
}

} // namespace

double ArialBreite(const QString& text) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // A 200-pixel font measures in the units of a 10-point font in twips (20 twips a point).
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(200);
        return QFontMetricsF(f).horizontalAdvance(text);
    }
    double b = 0;
    for (const QChar c : text)
        b += c.unicode() >= 0x2E80        ? 200
             : c.isUpper() || c.isDigit() ? 140
             : c == QLatin1Char(' ')      ? 60
                                          : 115;
    return b;
}

RtfInhalt AusschreibungHolen(TDataModule1& dm, const TTechnikFenster& f, const QString& sprache,
                             const TextBreite& breite) {
    Schreiber s(breite);
    const int id = f.AktArtikelID;
    if (id <= 0) return s.Ergebnis();
    dm.Oeffnen(dm.TBArtikel);
    dm.Oeffnen(dm.TBLeistung);
    // The upper part and the other pages read the current article and capacity records.
    const int artikelVorher = dm.TBArtikel.RecNo(), leistungVorher = dm.TBLeistung.RecNo();
    if (!dm.TBArtikel.Locate({id})) return s.Ergebnis();

    // The article's description.
    const int textID = dm.TBArtikel.AsInteger(QStringLiteral("TextResourceID"));
    // The short text of the article's own product group (not of the group the browser shows).
    QString gruppenText;
    {
        TTable& g = dm.Oeffnen(dm.TBGruppen);
        const QString feld = "BeschreibungKurz" + sprache;
        if (!g.IsEmpty() && g.FeldIndex(feld) >= 0) gruppenText = MarkupUmwandeln(g.AsString(feld), sprache);
    }
    if (artikelVorher > 0) dm.TBArtikel.SetRecNo(artikelVorher);
    if (leistungVorher > 0) dm.TBLeistung.SetRecNo(leistungVorher);
    TTable& res = dm.Oeffnen(dm.TBTextRes);
    if (textID > 0 && res.Locate({textID, 3})) {
        const QString code = sprache.toUpper();
        const QString feld =
            (code == QLatin1String("DE") || code == QLatin1String("KO") || code == QLatin1String("CN"))
                ? "Text_" + sprache
                : QStringLiteral("Text");
        if (res.FeldIndex(feld) >= 0 && !res.IsNull(feld))
            s.Zeile(MarkupUmwandeln(res.AsString(feld), sprache));
    }

    Abschnitt(s, TechnikSeitenTitel("TabSheet6"), LieferumfangHolen(dm, id, sprache));

    // Technical data.
    if (!gruppenText.isEmpty()) s.Zeile(gruppenText);
    s.Leerzeile();
    s.Leerzeile();
    s.Stil(true, true);
    s.Zeile(Tr(kTechnischeDaten));
    s.Stil(false, false);
    s.Leerzeile();
    s.Stil(true, false);
    s.Zeile(Tr(kFabrikat));
    s.Zeile(Tr(kTyp) + QStringLiteral(": ") + f.F("ComboBox1").text);
    s.Stil(false, false);
    s.Leerzeile();

    // The operating point as the upper part shows it.
    auto wert = [&](const QString& beschriftung, const char* feld, const char* einheit) {
        QString v = f.F(QLatin1String(feld)).text.trimmed();
        if (einheit) v += QLatin1Char(' ') + f.F(QLatin1String(einheit)).text;
        s.Wert(beschriftung + QLatin1Char(':'), v);
    };
    wert(Tr("Verdichterkälteleistung"), "Q2", "Label30");
    wert(f.F("Label19").sichtbar ? Tr("Antriebsleistung") : Tr("Leistungsaufnahme"), "pan", "Label33");
    wert(Tr("Massenstrom"), "Edit5", "Label35");
    s.Zeile(Tr(kBetriebspunkt));
    const bool luko = f.F("tcle").sichtbar;
    wert(QStringLiteral("tc"), luko ? "tcle" : "tc", "Label2");
    wert(QStringLiteral("to"), "t0", "Label3");
    wert(Tr("Sauggastemperatur"), "tsaug", "Label14");
    wert(Tr("Unterkühlung"), "tu", "Label12");
    wert(Tr("Kältemittel"), "KMListbox", nullptr);
    const bool mitMotor = !f.F("ediN").sichtbar;
    if (mitMotor) {
        wert(Tr("Frequenz"), "ediHz", "Label11");
        const QString hz = f.F("ediHz").text.trimmed();
        if ((hz == QLatin1String("50") || hz == QLatin1String("60")) && f.F("strom").sichtbar)
            wert(Tr("Stromaufnahme"), "strom", "StromText2");
    } else {
        wert(Tr("Drehzahl"), "ediN", "Label9");
    }

    // The technical values as the grid shows them, and their remarks.
    const TTechnDaten daten = TechnDatenHolen(dm, id, sprache);
    s.Leerzeile();
    for (const TTechnWert& z : daten.zeilen) {
        QString beschriftung = z.beschreibung;
        while (!beschriftung.isEmpty() && beschriftung.back().isSpace())
            beschriftung.chop(1);
        if (!beschriftung.isEmpty()) beschriftung += QLatin1Char(':');
        // The grid's blanks before the value would put it right of the others' tab stop.
        s.Wert(beschriftung, z.wert.trimmed());
    }
    // A heading over no remarks would only puzzle the reader.
    if (!daten.fussnoten.empty()) {
        s.Leerzeile();
        s.Stil(true, true);
        s.Zeile(Tr(kBemerkungen));
        s.Stil(false, false);
        s.Leerzeile();
        for (const TFussnotenText& n : daten.fussnoten)
            s.Zeile(n.text);
    }

    Abschnitt(s, TechnikSeitenTitel("TabSheet5"), ZubehoerHolen(dm, id, sprache));
    return s.Ergebnis();
}

bool AusschreibungSchreiben(const RtfInhalt& text, const QString& pfad, QString* fehler) {
    return DateiSpeichern(pfad, RtfSchreiben(text), fehler);
}

QString AusschreibungSpeichern(const RtfInhalt& text, const QString& ordner, const QString& bezeichnung,
                               QString* fehler) {
    // The designation as part of a file name: no folder separators or characters desktops refuse.
    QString name = bezeichnung.trimmed();
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\s]+")), QStringLiteral("-"));
    if (name.isEmpty()) name = QStringLiteral("Artikel");
    QDir dir(ordner);
    if (!dir.exists() && !QDir().mkpath(ordner)) {
        if (fehler)
            *fehler =
                QCoreApplication::translate("TFrmTechnik", "Der Ordner „%1“ kann nicht angelegt werden.")
                    .arg(QDir::toNativeSeparators(ordner));
        return {};
    }
    QString pfad;
    for (int n = 1;; ++n) {
        pfad = dir.filePath(QStringLiteral("Ausschreibung-%1-%2.rtf").arg(name).arg(n));
        if (!QFileInfo::exists(pfad)) break;
    }
    if (!AusschreibungSchreiben(text, pfad, fehler)) return {};
    return pfad;
}
