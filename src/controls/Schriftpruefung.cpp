/*
 * Tests whether the installed fonts can draw given texts and turns the gaps into one message for
 * the user. Pruefen walks a text character by character, has unknown ones laid out by Qt and files
 * failures under their script; Meldung then groups those scripts by package and font. Results
 * accumulate in the object, so several texts and fonts can be passed before the message is
 * requested. The script functions supply the package, font and label that the message combines.
 */
#include "Schriftpruefung.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QStringList>
#include <QTextLayout>

namespace {

// Blanks, controls and unassigned or private-use codes return false, so a missing glyph for them
// is never reported.
bool IstSichtbar(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
        return false;
    default:
        return true;
    }
}

// Lays the character out as a text would be drawn: a glyph index of 0 is the "missing" box.
bool HatGlyphe(char32_t c, const QFont& schrift) {
    // Without any font file the text is drawn by an engine of boxes, whose glyphs must not even be
    // looked at; the font configuration's generic names are there all the same.
    QStringList familien = QFontDatabase::families();
    for (const char* allgemein : {"Monospace", "Sans Serif", "Serif", "Sans", "Mono"})
        familien.removeAll(QLatin1String(allgemein));
    // This must precede the layout. If only generic names such as "Sans Serif" and "Mono" were
    // listed, nothing remains and every visible character counts as missing.
    if (familien.isEmpty()) return false;
    const QString text = QString::fromUcs4(&c, 1);
    QTextLayout layout(text, schrift);
    layout.beginLayout();
    // Glyph runs are collected from the lines of a layout, so without this line there would be
    // none.
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> laeufe = layout.glyphRuns();
    if (laeufe.isEmpty()) return false;
    // One character may yield several glyphs, and fallback fonts may supply them; a single 0 fails
    // the whole character.
    for (const QGlyphRun& lauf : laeufe) {
        if (!lauf.rawFont().isValid()) return false;
        for (const quint32 g : lauf.glyphIndexes())
            if (g == 0) return false;
    }
    return true;
}

bool IstCjk(int script) {
    switch (script) {
    case QChar::Script_Han:
    case QChar::Script_Hangul:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

bool IstLateinischArt(int script) {
    return script == QChar::Script_Latin || script == QChar::Script_Common ||
           script == QChar::Script_Inherited || script == QChar::Script_Greek ||
           script == QChar::Script_Cyrillic;
}

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation.
QString Tr(const char* text) {
    return QCoreApplication::translate("Schriftpruefung", text);
}

QString ScriptText(int script) {
    switch (script) {
    case QChar::Script_Latin:
    case QChar::Script_Common:
    case QChar::Script_Inherited:
        return Tr(QT_TRANSLATE_NOOP("Schriftpruefung", "lateinische Schrift"));
    case QChar::Script_Greek:
        return Tr(QT_TRANSLATE_NOOP("Schriftpruefung", "griechische Schrift"));
    case QChar::Script_Cyrillic:
        return Tr(QT_TRANSLATE_NOOP("Schriftpruefung", "kyrillische Schrift"));
    case QChar::Script_Han:
    case QChar::Script_Bopomofo:
        return Tr(QT_TRANSLATE_NOOP("Schriftpruefung", "chinesische Schrift"));
    case QChar::Script_Hangul:
        return Tr(QT_TRANSLATE_NOOP("Schriftpruefung", "koreanische Schrift"));
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return Tr(QT_TRANSLATE_NOOP("Schriftpruefung", "japanische Schrift"));
    default:
        return Tr(QT_TRANSLATE_NOOP("Schriftpruefung", "Unicode-Schrift Nr. %1")).arg(script);
    }
}

} // namespace

QString SchriftPaket(int script) {
    if (IstCjk(script)) return QStringLiteral("fonts-noto-cjk");
    if (IstLateinischArt(script)) return QStringLiteral("fonts-liberation2");
    return QStringLiteral("fonts-noto-core");
}

QString SchriftName(int script) {
    // Hangul has to be tested first, because IstCjk is true for it as well and would return the SC
    // face.
    if (script == QChar::Script_Hangul) return QStringLiteral("Noto Sans CJK KR");
    if (IstCjk(script)) return QStringLiteral("Noto Sans CJK SC");
    if (IstLateinischArt(script)) return QStringLiteral("Arial / Liberation Sans");
    return QStringLiteral("Noto Sans");
}

void TSchriftPruefung::Pruefen(const QString& text, const QFont& schrift) {
    // The font is part of the cache key, since one font may draw a character that another lacks;
    // "A" is stored under the font key plus "|65".
    const QString schluessel = schrift.key() + QLatin1Char('|');
    for (const char32_t c : text.toUcs4()) {
        // A character once found missing is skipped for all later fonts too, so it appears among
        // the examples only once.
        if (!IstSichtbar(c) || gemeldet_.count(c)) continue;
        const QString k = schluessel + QString::number(static_cast<uint>(c));
        auto it = bekannt_.find(k);
        if (it == bekannt_.end()) it = bekannt_.emplace(k, HatGlyphe(c, schrift)).first;
        if (it->second) continue;
        gemeldet_.insert(c);
        Luecke& l = fehlend_[static_cast<int>(QChar::script(c))];
        if (l.beispiele.size() < 8) l.beispiele += QString::fromUcs4(&c, 1);
    }
}

QString TSchriftPruefung::Meldung() const {
    if (fehlend_.empty()) return {};
    // Latin, Common and the like come from one package: one line for them.
    std::map<QString, std::pair<QString, QString>> jePaket; // package → script text, examples
    QStringList zeilen;
    for (const auto& [script, luecke] : fehlend_) {
        const QString paket = SchriftPaket(script);
        // Latin and Greek share one key and merge; Han and Hangul share a package but differ in
        // font, so they stay separate. The references write straight into the map.
        auto& [name, beispiele] = jePaket[paket + QLatin1Char('|') + SchriftName(script)];
        // The lowest script number in a group names it; later scripts only add examples.
        if (name.isEmpty()) name = ScriptText(script);
        beispiele += luecke.beispiele;
    }
    // The arguments go in with one call, so a "%1" arising among the examples is not taken for a
    // placeholder.
    for (const auto& [schluessel, eintrag] : jePaket)
        zeilen << Tr(QT_TRANSLATE_NOOP("Schriftpruefung", "%1 („%2“): Schriftart %3 fehlt, Paket %4"))
                      .arg(eintrag.first, eintrag.second.left(8), schluessel.section(QLatin1Char('|'), 1),
                           schluessel.section(QLatin1Char('|'), 0, 0));
    return Tr(QT_TRANSLATE_NOOP("Schriftpruefung",
                                "Für einige Zeichen ist keine Schriftart installiert; sie würden als "
                                "Kästchen gedruckt. %1. Bitte installieren Sie die genannten Pakete."))
        .arg(zeilen.join(QStringLiteral("; ")));
}
