/*
 * Reads RTF or plain text into paragraphs of uniformly formatted runs (RtfInhalt), puts these into
 * a QTextDocument and writes a small subset of RTF back. RtfLaden is the path for a file: it
 * checks the kind of content, parses it with RtfLesen and fills the document with RtfInDokument.
 * The parser Leser goes through the bytes once, keeps the formatting in a stack of group states
 * and collects text bytes until a change of state forces them to be decoded. RtfSchreiben and
 * TextZuRtf share one header and one escaping routine, whose output Leser can read again.
 */
#include "Rtf.h"
#include "Defs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <cerrno>
#include <iconv.h>
#include <map>

namespace {

// Code page of a font charset (\fcharsetN). ANSI and DEFAULT give 0: the document's \ansicpg, as
// some writers mark every font ANSI and state the real code page only once in the header.
int CodePageFuerCharset(int charset) {
    // Charsets missing from the list also give 0 and so fall back to the document's code page in
    // Ausgeben.
    switch (charset) {
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 255:
        return 437;
    default:
        return 0;
    }
}

// The C library's converters, one per code page, kept open for the thread's life: opening one
// loads and later unloads the code page's module, which would cost more than reading a short text.
class Konverter {
public:
    Konverter() = default;
    // A copy would hold the same descriptors, and both destructors would close them.
    Konverter(const Konverter&) = delete;
    Konverter& operator=(const Konverter&) = delete;
    ~Konverter() {
        for (auto& [cp, cd] : offen_)
            if (cd != iconv_t(-1)) iconv_close(cd);
    }

    // The converter from the code page to UTF-16LE in its initial state; iconv_t(-1) when the C
    // library has none.
    iconv_t operator()(int codePage) {
        auto it = offen_.find(codePage);
        if (it == offen_.end()) {
            const QByteArray name =
                codePage == 10000 ? QByteArray("MACINTOSH") : "CP" + QByteArray::number(codePage);
            // A failed open is stored as well, so an unknown code page is tried once and not again
            // for each piece of text.
            it = offen_.emplace(codePage, iconv_open("UTF-16LE", name.constData())).first;
        }
        if (it->second != iconv_t(-1)) iconv(it->second, nullptr, nullptr, nullptr, nullptr);
        return it->second;
    }

private:
    std::map<int, iconv_t> offen_;
};

// Turns code-page bytes into text.
QString Dekodieren(const QByteArray& bytes, int codePage) {
    if (codePage == 65001) return QString::fromUtf8(bytes);
    // A descriptor carries conversion state, so two threads must not use the same one.
    thread_local Konverter konverter;
    iconv_t cd = konverter(codePage);
    if (cd == iconv_t(-1)) return QString::fromLatin1(bytes);

    QString ergebnis;
    // The size is a guess that normally suffices in one pass: 3 bytes get a buffer of 20. If it
    // does not, the loop empties the buffer and goes on.
    QByteArray puffer(bytes.size() * 4 + 8, Qt::Uninitialized);
    char* ein = const_cast<char*>(bytes.constData());
    size_t einRest = size_t(bytes.size());
    while (einRest > 0) {
        char* aus = puffer.data();
        size_t ausRest = size_t(puffer.size());
        const size_t r = iconv(cd, &ein, &einRest, &aus, &ausRest);
        // Appended before the result is checked, because iconv also delivers what it converted
        // ahead of an error. For "abc" 14 of the 20 bytes stay free, which makes 3 UTF-16 units.
        ergebnis += QString::fromUtf16(reinterpret_cast<const char16_t*>(puffer.constData()),
                                       (puffer.size() - qsizetype(ausRest)) / 2);
        if (r != size_t(-1)) break;
        // The buffer was full; iconv has already moved ein and einRest behind the converted part,
        // so the next round continues there.
        if (errno == E2BIG) continue;
        // A byte the code page does not define (0x81 in 1252) or a cut double-byte character:
        // show the byte as Latin-1, as a plain text box would, and go on behind it.
        ergebnis += QChar(uchar(*ein));
        ++ein;
        --einRest;
        // After an error the converter's state is undefined, so it starts afresh with the next
        // byte.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return ergebnis;
}

// Destinations whose content is no text of the document.
bool IstUebersprungeneGruppe(const QByteArray& wort) {
    // The comparison is exact, including case. Skipping ends with the group that holds the word. A
    // field loses its instruction (fldinst) but keeps its visible result, because fldrslt is not
    // listed and its text counts as normal text.
    static const char* const kWoerter[] = {
        "stylesheet",
        "info",
        "pict",
        "object",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "footnote",
        "xe",
        "tc",
        "rxe",
        "fldinst",
        "bkmkstart",
        "bkmkend",
        "nonshppict",
        "themedata",
        "colorschememapping",
        "latentstyles",
        "datastore",
        "listtable",
        "listoverridetable",
        "revtbl",
        "rsidtbl",
        "generator",
        "userprops",
        "pgdsctbl",
        "filetbl",
        "docvar",
        "annotation",
        "atnid",
        "atnauthor",
        "comment",
        "private",
        "mmathPr",
        "xmlnstbl",
        "pn",
        "template",
        "fchars",
        "lchars",
        "wgrffmtfilter",
        "shp",
        "shpinst",
        "objdata",
    };
    for (const char* w : kWoerter)
        if (wort == w) return true;
    return false;
}

// Where plain characters of the current group go: into the text, into the font or colour table, or
// nowhere.
enum class Ziel { Text, Schriften, Farben, Ueberspringen };

// Everything that ends with an RTF group. An opening brace saves a copy and the closing brace
// brings it back, so a setting that must outlive its group belongs in Leser instead.
struct Zustand {
    Ziel ziel = Ziel::Text;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    // 1 is superscript, -1 subscript, 0 the normal line.
    int hochTief = 0;
    // Font size in half points; 0 means none was given, and RtfInDokument then leaves the
    // document's size.
    int halbpunkte = 0;
    int farbe = 0;
    // -1 stands for the document's default font, deff_.
    int schrift = -1;
    int uc = 1;
    // Paragraph properties: RTF keeps them in the group state as well.
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    // Left, right and first-line indent, then space before and after, in twips.
    int li = 0, ri = 0, fi = 0, sb = 0, sa = 0;
    QList<int> tabs;
};

// One instance parses one document. Text bytes wait in bytes_ and are decoded as a block; Ausgeben
// therefore has to run before anything that changes the font, the formatting or the destination,
// or before text added directly, or the waiting bytes would get the wrong style or place.
class Leser {
public:
    explicit Leser(const QByteArray& rtf) : in_(rtf) {}

    RtfInhalt lesen() {
        const qsizetype n = in_.size();
        int tiefe = 0;
        while (pos_ < n) {
            const char c = in_[pos_];
            if (c == '{') {
                Ausgeben();
                stapel_.append(z_);
                ++tiefe;
                ++pos_;
                ueberspringen_ = 0;
            } else if (c == '}') {
                // Must precede the return to the outer state: in "{\b x}" the x would otherwise
                // lose its bold.
                Ausgeben();
                GruppeBeenden();
                if (!stapel_.isEmpty()) z_ = stapel_.takeLast();
                ++pos_;
                ueberspringen_ = 0;
                // Whatever follows the document's closing brace is no part of it.
                if (--tiefe <= 0) break;
            } else if (c == '\\') {
                ++pos_;
                Steuerung();
            } else if (c == '\r' || c == '\n') {
                // Bare line breaks only wrap the source; they are no text and do not count as
                // fallback characters either.
                ++pos_;
            } else {
                ++pos_;
                Zeichen(uchar(c));
            }
        }
        Ausgeben();
        // The last paragraph usually has no \par behind it. A text that does end in \par therefore
        // gets an empty paragraph at the end.
        AbsatzBeenden();
        return std::move(inhalt_);
    }

private:
    // One character of the document's text, or of a table in the header.
    void Zeichen(uchar c) {
        if (ueberspringen_ > 0) {
            --ueberspringen_;
            return;
        }
        switch (z_.ziel) {
        case Ziel::Text:
            bytes_.append(char(c));
            break;
        case Ziel::Schriften:
            // A semicolon closes a font entry. The font names are not kept, since only the code
            // page matters here.
            if (c == ';') schriftNummer_ = -1;
            break;
        case Ziel::Farben:
            if (c == ';') {
                // An entry without components is the automatic colour and becomes an invalid
                // QColor. In "\colortbl;\red255\green0\blue0;" entry 0 is automatic and entry 1
                // red, so \cf1 gives red.
                farben_.append(farbeGesetzt_ ? QColor(rot_, gruen_, blau_) : QColor());
                rot_ = gruen_ = blau_ = 0;
                farbeGesetzt_ = false;
            }
            break;
        case Ziel::Ueberspringen:
            break;
        }
    }

    void Text(const QString& text) {
        // Drops text met in a font table, a colour table or a skipped group.
        if (z_.ziel != Ziel::Text || text.isEmpty()) return;
        RtfLauf lauf;
        lauf.fett = z_.fett;
        lauf.kursiv = z_.kursiv;
        lauf.unterstrichen = z_.unterstrichen;
        lauf.hochTief = z_.hochTief;
        lauf.halbpunkte = z_.halbpunkte;
        // An index beyond the table gives an invalid colour, which means the default one.
        lauf.farbe = farben_.value(z_.farbe);
        if (!absatz_.laeufe.isEmpty()) {
            RtfLauf& letzter = absatz_.laeufe.last();
            if (letzter.fett == lauf.fett && letzter.kursiv == lauf.kursiv &&
                letzter.unterstrichen == lauf.unterstrichen && letzter.hochTief == lauf.hochTief &&
                letzter.halbpunkte == lauf.halbpunkte && letzter.farbe == lauf.farbe) {
                letzter.text += text;
                return;
            }
        }
        lauf.text = text;
        absatz_.laeufe.append(lauf);
    }

    // Decodes the collected code-page bytes in the code page of the current font.
    void Ausgeben() {
        if (bytes_.isEmpty()) return;
        // The same byte can mean different letters: \'c0 in a font of charset 204 is read with
        // 1251, in one of charset 0 with the document's code page.
        int cp = schriftCp_.value(z_.schrift >= 0 ? z_.schrift : deff_, 0);
        if (cp == 0) cp = ansiCp_;
        const QByteArray b = bytes_;
        bytes_.clear();
        Text(Dekodieren(b, cp));
    }

    void AbsatzBeenden() {
        absatz_.ausrichtung = z_.ausrichtung;
        absatz_.einzugLinks = z_.li;
        absatz_.einzugRechts = z_.ri;
        absatz_.ersteZeile = z_.fi;
        absatz_.abstandVor = z_.sb;
        absatz_.abstandNach = z_.sa;
        absatz_.tabs = z_.tabs;
        inhalt_.absaetze.append(absatz_);
        // Only the collected content is reset. The properties stay in z_, so the next paragraph
        // inherits them until \pard.
        absatz_ = RtfAbsatz();
    }

    // Runs while z_ is still the group's own state and the stack's top the surrounding one. This
    // tells the end of the colour table from the end of a group nested in it.
    void GruppeBeenden() {
        // A colour table without a last ";" still names its last colour.
        if (z_.ziel == Ziel::Farben && farbeGesetzt_ &&
            (stapel_.isEmpty() || stapel_.last().ziel != Ziel::Farben)) {
            farben_.append(QColor(rot_, gruen_, blau_));
            farbeGesetzt_ = false;
        }
    }

    static bool IstBuchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static int HexWert(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Splits a control word into letters, an optional number and one optional blank: "\li-360
    // Text" gives the word li, the parameter -360 and leaves "Text". Anything but a letter after
    // the backslash goes to Symbol.
    void Steuerung() {
        const qsizetype n = in_.size();
        if (pos_ >= n) return;
        const char c = in_[pos_];
        if (!IstBuchstabe(c)) {
            ++pos_;
            Symbol(c);
            return;
        }
        const qsizetype start = pos_;
        while (pos_ < n && IstBuchstabe(in_[pos_]))
            ++pos_;
        const QByteArray wort = in_.mid(start, pos_ - start);
        bool hatParameter = false;
        long long parameter = 0;
        bool negativ = false;
        // A minus counts as a sign only if a digit follows; otherwise it stays in the text.
        if (pos_ < n && in_[pos_] == '-' && pos_ + 1 < n && in_[pos_ + 1] >= '0' && in_[pos_ + 1] <= '9') {
            negativ = true;
            ++pos_;
        }
        while (pos_ < n && in_[pos_] >= '0' && in_[pos_] <= '9') {
            hatParameter = true;
            // Further digits are read but ignored, so the value ends at 999999999 at most and fits
            // the int passed to Wort.
            if (parameter < 100000000) parameter = parameter * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        if (negativ) parameter = -parameter;
        // A single blank belongs to the control word; a second one is already text.
        if (pos_ < n && in_[pos_] == ' ') ++pos_;

        // Tested before the fallback count and in skipped groups too, because the raw bytes may
        // contain braces that would upset the nesting.
        if (wort == "bin") {
            // Binary data: its bytes are no RTF at all.
            pos_ = std::min<qsizetype>(n, pos_ + qsizetype(std::max<long long>(0, parameter)));
            return;
        }
        if (ueberspringen_ > 0) {
            // The fallback of a \u character may hold control words; each counts as one character.
            --ueberspringen_;
            return;
        }
        Ausgeben();
        Wort(wort, hatParameter, int(parameter));
    }

    void Symbol(char c) {
        switch (c) {
        case '\'': {
            const qsizetype n = in_.size();
            int wert = 0;
            // The digits are consumed before the fallback check, so those of a skipped character
            // do not turn up as text.
            for (int k = 0; k < 2 && pos_ < n && HexWert(in_[pos_]) >= 0; ++k, ++pos_)
                wert = wert * 16 + HexWert(in_[pos_]);
            if (ueberspringen_ > 0) {
                --ueberspringen_;
                return;
            }
            // Not flushed here: a double-byte character arrives as two bytes, such as \'83\'41 in
            // code page 932, and the decoder has to see both together.
            if (z_.ziel == Ziel::Text) bytes_.append(char(wert));
            return;
        }
        case '\\':
        case '{':
        case '}':
            Zeichen(uchar(c));
            return;
        case '*':
            // Marks a destination that a reader may ignore. Wort can still redirect the group, as
            // it tests for the font and colour tables before it looks at this state.
            z_.ziel = Ziel::Ueberspringen;
            return;
        case '\r':
        case '\n':
            // A backslash before a line break means the same as \par.
            Ausgeben();
            if (z_.ziel == Ziel::Text) AbsatzBeenden();
            return;
        default:
            break;
        }
        if (ueberspringen_ > 0) {
            --ueberspringen_;
            return;
        }
        Ausgeben();
        if (c == '~')
            Text(QString(QChar(0x00A0)));
        else if (c == '_')
            Text(QString(QChar(0x2011)));
        // "\-" (optional hyphen), "\|", "\:" show nothing.
    }

    void Wort(const QByteArray& w, bool hatParameter, int p) {
        // Toggles follow this rule: \b and \b1 switch on, \b0 switches off.
        const bool an = !hatParameter || p != 0;

        // Destinations
        if (w == "fonttbl") {
            z_.ziel = Ziel::Schriften;
            return;
        }
        if (w == "colortbl") {
            z_.ziel = Ziel::Farben;
            farben_.clear();
            return;
        }
        if (IstUebersprungeneGruppe(w)) {
            z_.ziel = Ziel::Ueberspringen;
            return;
        }
        if (z_.ziel == Ziel::Ueberspringen) return;
        // Inside the font table \f names the entry being defined instead of selecting a font, and
        // the charset after it applies to that entry.
        if (z_.ziel == Ziel::Schriften) {
            if (w == "f")
                schriftNummer_ = p;
            else if (w == "fcharset" && schriftNummer_ >= 0)
                schriftCp_[schriftNummer_] = CodePageFuerCharset(p);
            else if (w == "cpg" && schriftNummer_ >= 0)
                schriftCp_[schriftNummer_] = p;
            return;
        }
        if (z_.ziel == Ziel::Farben) {
            if (w == "red")
                rot_ = std::clamp(p, 0, 255);
            else if (w == "green")
                gruen_ = std::clamp(p, 0, 255);
            else if (w == "blue")
                blau_ = std::clamp(p, 0, 255);
            else
                return;
            // Distinguishes black, given as three zeros, from an entry without any components.
            farbeGesetzt_ = true;
            return;
        }

        // Header
        if (w == "ansicpg")
            ansiCp_ = p > 0 ? p : 1252;
        else if (w == "ansi")
            ansiCp_ = 1252;
        else if (w == "mac")
            ansiCp_ = 10000;
        else if (w == "pc")
            ansiCp_ = 437;
        else if (w == "pca")
            ansiCp_ = 850;
        else if (w == "deff")
            deff_ = p;
        else if (w == "deftab")
            inhalt_.standardTab = p > 0 ? p : 720;

        // Unicode
        else if (w == "u") {
            Text(QString(QChar(char16_t(p < 0 ? p + 65536 : p))));
            ueberspringen_ = z_.uc;
        } else if (w == "uc")
            z_.uc = std::max(0, p);

        // Text
        else if (w == "par" || w == "sect" || w == "page" || w == "row")
            AbsatzBeenden();
        else if (w == "line")
            Text(QString(QChar::LineSeparator));
        else if (w == "tab" || w == "cell")
            Text(QStringLiteral("\t"));
        else if (w == "emdash")
            Text(QString(QChar(0x2014)));
        else if (w == "endash")
            Text(QString(QChar(0x2013)));
        else if (w == "emspace")
            Text(QString(QChar(0x2003)));
        else if (w == "enspace")
            Text(QString(QChar(0x2002)));
        else if (w == "qmspace")
            Text(QString(QChar(0x2005)));
        else if (w == "bullet")
            Text(QString(QChar(0x2022)));
        else if (w == "lquote")
            Text(QString(QChar(0x2018)));
        else if (w == "rquote")
            Text(QString(QChar(0x2019)));
        else if (w == "ldblquote")
            Text(QString(QChar(0x201C)));
        else if (w == "rdblquote")
            Text(QString(QChar(0x201D)));

        // Characters
        else if (w == "plain") {
            z_.fett = z_.kursiv = z_.unterstrichen = false;
            z_.hochTief = 0;
            z_.halbpunkte = 0;
            z_.farbe = 0;
            z_.schrift = -1;
        } else if (w == "b")
            z_.fett = an;
        else if (w == "i")
            z_.kursiv = an;
        else if (w == "ul")
            z_.unterstrichen = an;
        else if (w == "ulnone")
            z_.unterstrichen = false;
        else if (w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth")
            z_.unterstrichen = an;
        else if (w == "super")
            z_.hochTief = 1;
        else if (w == "sub")
            z_.hochTief = -1;
        else if (w == "nosupersub")
            z_.hochTief = 0;
        else if (w == "fs")
            z_.halbpunkte = std::max(0, p);
        else if (w == "f")
            z_.schrift = p;
        else if (w == "cf")
            z_.farbe = std::max(0, p);

        // Paragraphs
        else if (w == "pard") {
            z_.ausrichtung = Qt::AlignLeft;
            z_.li = z_.ri = z_.fi = z_.sb = z_.sa = 0;
            z_.tabs.clear();
        } else if (w == "tx") {
            // Tab stops add up until the next \pard clears them.
            if (p > 0) z_.tabs.append(p);
        } else if (w == "ql")
            z_.ausrichtung = Qt::AlignLeft;
        else if (w == "qr")
            z_.ausrichtung = Qt::AlignRight;
        else if (w == "qc")
            z_.ausrichtung = Qt::AlignHCenter;
        else if (w == "qj")
            z_.ausrichtung = Qt::AlignJustify;
        else if (w == "li")
            z_.li = p;
        else if (w == "ri")
            z_.ri = p;
        else if (w == "fi")
            z_.fi = p;
        else if (w == "sb")
            z_.sb = p;
        else if (w == "sa")
            z_.sa = p;
    }

    // Only a reference: the bytes have to outlive the reader. In RtfLesen the temporary lasts
    // until lesen has returned.
    const QByteArray& in_;
    qsizetype pos_ = 0;
    Zustand z_;
    QList<Zustand> stapel_;
    RtfInhalt inhalt_;
    RtfAbsatz absatz_;
    QByteArray bytes_;
    int ansiCp_ = 1252;
    int deff_ = 0;
    int ueberspringen_ = 0;
    // Code page by font number; 0 or a missing entry means ansiCp_.
    QMap<int, int> schriftCp_;
    // The font table entry being read, or -1 between entries.
    int schriftNummer_ = -1;
    QList<QColor> farben_;
    int rot_ = 0, gruen_ = 0, blau_ = 0;
    bool farbeGesetzt_ = false;
};

RtfInhalt KlartextLesen(const QByteArray& bytes) {
    RtfInhalt inhalt;
    const QStringList zeilen = ZeilenTeilen(QString::fromUtf8(bytes));
    for (const QString& zeile : zeilen) {
        RtfAbsatz absatz;
        // An empty line becomes a paragraph without runs, so blank lines keep their place.
        if (!zeile.isEmpty()) {
            RtfLauf lauf;
            lauf.text = zeile;
            absatz.laeufe.append(lauf);
        }
        inhalt.absaetze.append(absatz);
    }
    return inhalt;
}

} // namespace

QString RtfAbsatz::text() const {
    QString t;
    for (const RtfLauf& l : laeufe)
        t += l.text;
    return t;
}

// Line breaks inside a paragraph stay line separators (U+2028), so each "\n" in the result marks
// the end of a paragraph.
QString RtfInhalt::text() const {
    QStringList t;
    for (const RtfAbsatz& a : absaetze)
        t << a.text();
    return t.join(QLatin1Char('\n'));
}

namespace {

// Position of the RTF signature behind leading white space, or -1 if the content does not start
// with it.
qsizetype RtfAnfang(const QByteArray& rtf) {
    qsizetype anfang = 0;
    while (anfang < rtf.size() &&
           (rtf[anfang] == ' ' || rtf[anfang] == '\r' || rtf[anfang] == '\n' || rtf[anfang] == '\t'))
        ++anfang;
    return rtf.mid(anfang, 5).startsWith("{\\rtf") ? anfang : -1;
}

} // namespace

RtfArt RtfArtErkennen(const QByteArray& bytes) {
    // Comes first because RTF may hold raw binary data or bytes of a code page, which the checks
    // for plain text would reject.
    if (RtfAnfang(bytes) >= 0) return RtfArt::Rtf;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || u == 0x7F) return RtfArt::Fremd;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    // QStringDecoder converts only when its result becomes a QString, so this assignment has to
    // stand before hasError. A text in code page 1252 with a lone 0xFC for "ü" is not valid UTF-8
    // and counts as Fremd.
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? RtfArt::Fremd : RtfArt::Klartext;
}

RtfInhalt RtfLesen(const QByteArray& rtf) {
    const qsizetype anfang = RtfAnfang(rtf);
    // Content without the signature is read as UTF-8 text without a check; RtfLaden rules out
    // other kinds beforehand.
    if (anfang < 0) return KlartextLesen(rtf);
    return Leser(rtf.mid(anfang)).lesen();
}

void RtfInDokument(const RtfInhalt& inhalt, QTextDocument* doc) {
    doc->clear();
    QTextCursor cursor(doc);
    // twips to pixels at 96 dpi
    auto px = [](int twips) { return twips / 15.0; };
    // Bulleted paragraphs are "bullet, tab, text": Qt's default tab stops (80 pixels) would push
    // the text far from its bullet.
    QTextOption option = doc->defaultTextOption();
    // There are 1440 twips to the inch, so 15 make a pixel: the usual 720 become 48 pixels.
    option.setTabStopDistance(px(inhalt.standardTab));
    doc->setDefaultTextOption(option);
    bool erster = true;
    for (const RtfAbsatz& a : inhalt.absaetze) {
        QTextBlockFormat bf;
        bf.setAlignment(a.ausrichtung);
        bf.setLeftMargin(px(a.einzugLinks));
        bf.setRightMargin(px(a.einzugRechts));
        bf.setTextIndent(px(a.ersteZeile));
        bf.setTopMargin(px(a.abstandVor));
        bf.setBottomMargin(px(a.abstandNach));
        // With a hanging indent the first tab goes to the left indent, where the wrapped lines start:
        // that is how "bullet, tab, text" lines up its text.
        if (a.ersteZeile < 0 && a.einzugLinks > 0)
            bf.setTabPositions({QTextOption::Tab(px(a.einzugLinks), QTextOption::LeftTab)});
        if (!a.tabs.isEmpty()) {
            QList<QTextOption::Tab> tabs;
            for (int t : a.tabs)
                tabs.append(QTextOption::Tab(px(t), QTextOption::LeftTab));
            // Replaces the stop set for a hanging indent; the paragraph's own stops take
            // precedence.
            bf.setTabPositions(tabs);
        }
        // A cleared document already holds one block. The first paragraph formats that one, as
        // inserting another would leave an empty line at the top.
        if (erster)
            cursor.setBlockFormat(bf);
        else
            cursor.insertBlock(bf);
        erster = false;
        for (const RtfLauf& l : a.laeufe) {
            QTextCharFormat cf;
            if (l.fett) cf.setFontWeight(QFont::Bold);
            if (l.kursiv) cf.setFontItalic(true);
            if (l.unterstrichen) cf.setFontUnderline(true);
            if (l.hochTief > 0)
                cf.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            else if (l.hochTief < 0)
                cf.setVerticalAlignment(QTextCharFormat::AlignSubScript);
            // Half points: 20 gives 10 pt.
            if (l.halbpunkte > 0) cf.setFontPointSize(l.halbpunkte / 2.0);
            if (l.farbe.isValid()) cf.setForeground(l.farbe);
            cursor.insertText(l.text, cf);
        }
    }
}

// The document is touched only after the file has been read and recognised, so on failure it keeps
// its former content. fehler may be null; doc may not.
bool RtfLaden(const QString& pfad, QTextDocument* doc, QString* fehler) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = QCoreApplication::translate("Rtf", "Die Datei \"%1\" kann nicht geöffnet werden: %2")
                          .arg(QDir::toNativeSeparators(pfad), datei.errorString());
        return false;
    }
    const QByteArray inhalt = datei.readAll();
    if (RtfArtErkennen(inhalt) == RtfArt::Fremd) {
        if (fehler)
            *fehler = QCoreApplication::translate("Rtf", "Die Datei \"%1\" ist kein RTF-Text und kann nicht "
                                                         "angezeigt werden. Ersetzen Sie sie durch die Datei "
                                                         "der Installation.")
                          .arg(QDir::toNativeSeparators(pfad));
        return false;
    }
    RtfInDokument(RtfLesen(inhalt), doc);
    return true;
}

namespace {

// Leaves the document group open, so whoever uses it must append the closing brace. Code page 1252
// and font 0 match the fallback bytes and the \f0 written below.
const char kRtfKopf[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}";

// One piece of paragraph text in RTF: the special characters escaped, tabs and line breaks as
// control words, everything outside ASCII as \uN.
void TextAnhaengen(QByteArray& out, const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            // The blank ends the control word and is not shown; without it a following letter
            // would become part of the word.
            out += "\\tab ";
        } else if (u == QChar::LineSeparator) {
            out += "\\line ";
        } else if (u < 0x20) {
            // other control characters have no place in a paragraph
        } else if (u < 0x80) {
            out += char(u);
        } else {
            // \u takes a signed 16-bit number, followed by what a reader without Unicode shows: the
            // character itself where code page 1252 has it, else "?". Both go as \'hh: some readers
            // lose the text after a fallback character written as it is.
            out += "\\u" + QByteArray::number(int(u) > 32767 ? int(u) - 65536 : int(u)) + "\\'" +
                   QByteArray::number(u >= 0xA0 && u <= 0xFF ? int(u) : int('?'), 16).rightJustified(2, '0');
        }
    }
}

} // namespace

// Writes text, tab stops, bold, italic and underline. Alignment, indents, spacing, font size,
// colour and super- or subscript are not written, so reading the result back gives their defaults.
QByteArray RtfSchreiben(const RtfInhalt& inhalt) {
    QByteArray out = kRtfKopf;
    out += "\\deftab" + QByteArray::number(inhalt.standardTab > 0 ? inhalt.standardTab : 720) + "\\uc1";
    for (qsizetype i = 0; i < inhalt.absaetze.size(); ++i) {
        const RtfAbsatz& a = inhalt.absaetze[i];
        // Stands between paragraphs and not after the last, because Leser closes the last one
        // itself; otherwise each round of writing and reading would add an empty paragraph.
        if (i > 0) out += "\\par\r\n";
        // Clears the tab stops of the paragraph before.
        out += "\\pard";
        for (int t : a.tabs)
            out += "\\tx" + QByteArray::number(t);
        // Every run states its whole character style, so no style leaks into the next paragraph.
        for (const RtfLauf& l : a.laeufe) {
            out += "\\plain\\f0\\fs20";
            if (l.fett) out += "\\b";
            if (l.kursiv) out += "\\i";
            if (l.unterstrichen) out += "\\ul";
            // Separates the last control word from the text: "\b" directly followed by "abc" would
            // be read as the word "babc".
            out += ' ';
            TextAnhaengen(out, l.text);
        }
        if (a.laeufe.isEmpty()) out += "\\plain\\f0\\fs20 ";
    }
    out += "}";
    return out;
}

// For text without formatting: one style is set at the start and holds for all paragraphs, as
// nothing later changes it.
QByteArray TextZuRtf(const QString& text) {
    QByteArray out = kRtfKopf;
    out += "\\uc1\\pard\\plain\\f0\\fs20 ";
    const QStringList absaetze = ZeilenTeilen(text);
    for (qsizetype i = 0; i < absaetze.size(); ++i) {
        if (i > 0) out += "\\par\r\n";
        TextAnhaengen(out, absaetze[i]);
    }
    out += "}";
    return out;
}
