#include "Bericht.h"
#include "BildLesen.h"
#include "Schriftpruefung.h"
#include "Speichern.h"

#include "Defs.h"
#include "Stil.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// Translation context of the report's own texts.
class Bericht {
    Q_DECLARE_TR_FUNCTIONS(Bericht)
};

// Texts are measured and drawn without hinting: their widths then scale with the resolution, so a
// line broken when the pages are prepared fits the same width on the printer and in the PDF.
QFont Schrift(const TBerichtFeld& f) {
    QFont s;
    s.setFamilies(f.schrift.isEmpty() ? SchriftFamilien() : f.schrift);
    s.setPointSizeF(f.punkt);
    s.setBold(f.fett);
    s.setUnderline(f.unterstrichen);
    s.setHintingPreference(QFont::PreferNoHinting);
    return s;
}

// The device the pages are measured on: a fine raster, so that rounding to its pixels is well
// below what paper shows.
constexpr double kMessDpi = 1200;
constexpr double kMmJePixel = 25.4 / kMessDpi;

class Messung {
public:
    Messung() : geraet_(1, 1, QImage::Format_RGB32) {
        const int proMeter = qRound(kMessDpi / 0.0254);
        geraet_.setDotsPerMeterX(proMeter);
        geraet_.setDotsPerMeterY(proMeter);
    }

    // The lines of a text broken to a width in mm, and the height of one line in mm. Each line
    // break of the text itself starts a new line; an empty text has no line.
    QStringList Zeilen(const TBerichtFeld& f, double* zeilenHoehe) {
        const QFont schrift = Schrift(f);
        *zeilenHoehe = QFontMetricsF(schrift, &geraet_).lineSpacing() * kMmJePixel;
        QStringList zeilen;
        if (f.text.isEmpty()) return zeilen;
        const double breite = f.rechteck.width() / kMmJePixel;
        for (const QString& absatz : ZeilenTeilen(f.text)) {
            if (absatz.trimmed().isEmpty()) {
                zeilen << QString();
                continue;
            }
            AbsatzUmbrechen(absatz, schrift, breite, zeilen);
        }
        return zeilen;
    }

    // Width of one line of text, mm.
    double Breite(const QString& text, const QFont& schrift) {
        return QFontMetricsF(schrift, &geraet_).horizontalAdvance(text) * kMmJePixel;
    }
    double Zeilenabstand(const QFont& schrift) {
        return QFontMetricsF(schrift, &geraet_).lineSpacing() * kMmJePixel;
    }
    // The text broken between words to `breite` mm; false when a line is still wider (a word
    // longer than the width).
    bool Woerter(const QString& text, const QFont& schrift, double breite, QStringList* zeilen) {
        zeilen->clear();
        QTextLayout layout(text, schrift, &geraet_);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine z = layout.createLine(); z.isValid(); z = layout.createLine()) {
            z.setLineWidth(breite / kMmJePixel);
            *zeilen << text.mid(z.textStart(), z.textLength()).trimmed();
        }
        layout.endLayout();
        for (const QString& z : *zeilen)
            if (Breite(z, schrift) > breite) return false;
        return true;
    }

private:
    // Breaks one paragraph, piece by piece: for every line it breaks out of a word, the text layout
    // measures the rest of that word, so a long unbroken word (a pasted blob) would cost its length
    // times its number of lines. A piece ends after a blank where it can; its last line is laid out
    // again with the next piece, as what follows may change where that line ends. The lines before
    // it end where they end in the whole paragraph.
    void AbsatzUmbrechen(const QString& absatz, const QFont& schrift, double breite, QStringList& zeilen) {
        constexpr qsizetype kStueck = 4096;
        qsizetype anfang = 0, laenge = kStueck;
        while (anfang < absatz.size()) {
            qsizetype ende = std::min(absatz.size(), anfang + laenge);
            const bool letztes = ende == absatz.size();
            if (!letztes) {
                qsizetype blank = ende;
                while (blank > anfang + laenge / 2 && !absatz[blank - 1].isSpace())
                    --blank;
                if (blank > anfang + laenge / 2)
                    ende = blank;
                else if (absatz[ende - 1].isHighSurrogate())
                    --ende;
            }
            QTextLayout layout(absatz.mid(anfang, ende - anfang), schrift, &geraet_);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            std::vector<std::pair<qsizetype, qsizetype>> stuecke; // start and length of each line
            layout.beginLayout();
            for (QTextLine z = layout.createLine(); z.isValid(); z = layout.createLine()) {
                z.setLineWidth(breite);
                stuecke.emplace_back(z.textStart(), z.textLength());
            }
            layout.endLayout();
            if (!letztes && stuecke.size() < 2) {
                laenge *= 2; // one line longer than the piece: a larger piece
                continue;
            }
            const std::size_t fertig = letztes ? stuecke.size() : stuecke.size() - 1;
            for (std::size_t i = 0; i < fertig; ++i)
                zeilen << absatz.mid(anfang + stuecke[i].first, stuecke[i].second).trimmed();
            if (letztes) break;
            anfang += stuecke.back().first;
            laenge = kStueck;
        }
    }

    QImage geraet_;
};

// The share of a field's width a fitted text may take: the printer and the PDF measure a little
// differently from the raster the pages are prepared on.
constexpr double kEinpassBreite = 0.97;

void Einpassen(TBerichtFeld& f, Messung& m) {
    if (f.umbrechen || f.zeilenHoehe > 0 || f.text.isEmpty()) return;
    // The field is drawn as one line: its own line breaks are blanks there.
    QString text = f.text;
    text.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral(" "));
    const double breite = f.rechteck.width() * kEinpassBreite;
    if (breite <= 0) return;
    // Page numbers are written later: measured as two digits each, and kept on one line.
    QString mass = text;
    mass.replace(QLatin1String("[Page#]"), QLatin1String("99"))
        .replace(QLatin1String("[TotalPages#]"), QLatin1String("99"))
        .replace(QLatin1String("[Pages#]"), QLatin1String("99"));
    const bool seitenNummer = mass != text;
    QFont schrift = Schrift(f);
    const double voll = m.Breite(mass, schrift);
    if (voll <= breite) return;

    // One line: the width grows with the size (the text is measured without hinting), so the
    // size follows from the width, checked and stepped down for what is not quite in proportion.
    double punkt = f.punkt * breite / voll;
    for (int i = 0; i < 50; ++i) {
        schrift.setPointSizeF(punkt);
        if (m.Breite(mass, schrift) <= breite) break;
        punkt *= 0.98;
    }
    QStringList zeilen{text};
    // Two or three lines when one would be much smaller: the largest size at which they fit.
    if (punkt < 0.8 * f.punkt && !seitenNummer) {
        for (int n = 2; n <= 3; ++n) {
            double unten = punkt, oben = f.punkt;
            QStringList beste, z;
            for (int i = 0; i < 14; ++i) {
                const double mitte = (unten + oben) / 2;
                schrift.setPointSizeF(mitte);
                if (m.Woerter(text, schrift, breite, &z) && z.size() <= n &&
                    z.size() * m.Zeilenabstand(schrift) <= f.rechteck.height() + 1e-9) {
                    unten = mitte;
                    beste = z;
                } else {
                    oben = mitte;
                }
            }
            if (!beste.isEmpty() && unten > punkt * 1.02) {
                punkt = unten;
                zeilen = beste;
            }
        }
    }
    f.punkt = punkt;
    schrift.setPointSizeF(punkt);
    f.zeilenHoehe = m.Zeilenabstand(schrift);
    f.text = zeilen.join(QLatin1Char('\n'));
    const double hoehe = zeilen.size() * f.zeilenHoehe;
    double oben = f.rechteck.top() + (f.rechteck.height() - hoehe) / 2;
    if (f.ausrichtung & Qt::AlignTop) oben = f.rechteck.top();
    if (f.ausrichtung & Qt::AlignBottom) oben = f.rechteck.bottom() - hoehe;
    f.rechteck = QRectF(f.rechteck.left(), oben, f.rechteck.width(), hoehe);
}

void Dehnen(TBerichtBand& band, Messung& m) {
    double hoehe = band.hoehe;
    for (TBerichtFeld& f : band.felder) {
        Einpassen(f, m);
        if (!f.umbrechen || f.zeilenHoehe > 0) continue;
        const double untenFrei = band.hoehe - f.rechteck.bottom(); // the band's room under the field
        double zeilenHoehe = 0;
        const QStringList zeilen = m.Zeilen(f, &zeilenHoehe);
        f.text = zeilen.join(QLatin1Char('\n'));
        f.zeilenHoehe = zeilenHoehe;
        f.rechteck.setHeight(std::max(f.rechteck.height(), zeilen.size() * zeilenHoehe));
        hoehe = std::max(hoehe, f.rechteck.bottom() + std::max(0.0, untenFrei));
    }
    band.hoehe = hoehe;
}

// The one stretching field of a divisible band, or nullptr.
TBerichtFeld* TeilbaresFeld(TBerichtBand& band) {
    if (!band.teilbar) return nullptr;
    TBerichtFeld* feld = nullptr;
    for (TBerichtFeld& f : band.felder)
        if (f.umbrechen && f.zeilenHoehe > 0) {
            if (feld) return nullptr;
            feld = &f;
        }
    return feld;
}

// Splits a divisible band so that its first part is at most `platz` high: false when not even one
// line fits. The rest keeps the text's place in the band and only the remaining lines.
bool Teilen(TBerichtBand& band, double platz, TBerichtBand* rest) {
    TBerichtFeld* f = TeilbaresFeld(band);
    if (!f) return false;
    const QStringList zeilen = f->text.split(QLatin1Char('\n'));
    const double untenFrei = std::max(0.0, band.hoehe - f->rechteck.bottom());
    const int passen =
        static_cast<int>(std::floor((platz - f->rechteck.top() - untenFrei) / f->zeilenHoehe + 1e-9));
    if (passen < 1 || passen >= zeilen.size()) return false;
    *rest = TBerichtBand();
    rest->name = band.name;
    rest->teilbar = true;
    TBerichtFeld fortsetzung = *f;
    fortsetzung.text = zeilen.mid(passen).join(QLatin1Char('\n'));
    fortsetzung.rechteck.setHeight((zeilen.size() - passen) * f->zeilenHoehe);
    rest->felder.push_back(fortsetzung);
    rest->hoehe = fortsetzung.rechteck.bottom() + untenFrei;
    f->text = zeilen.mid(0, passen).join(QLatin1Char('\n'));
    f->rechteck.setHeight(passen * f->zeilenHoehe);
    band.hoehe = f->rechteck.bottom() + untenFrei;
    band.mitNaechstem = false;
    return true;
}

class Zeichner {
public:
    Zeichner(QPainter& p, const QPagedPaintDevice& geraet, const TBerichtRaender& raender)
        : p_(p), mm_(geraet.logicalDpiX() / 25.4), mmY_(geraet.logicalDpiY() / 25.4), links_(raender.links),
          breite_(geraet.pageLayout().fullRect(QPageLayout::Millimeter).width() * mm_) {}

    void Band(const TBerichtBand& band, double oben) {
        p_.save();
        // A band cut at the page's bottom draws nothing below it.
        if (Ueberstand(band)) p_.setClipRect(QRectF(0, oben * mmY_, breite_, band.hoehe * mmY_));
        for (const TBerichtFlaeche& f : band.flaechen) {
            p_.setPen(f.rahmen ? QPen(Qt::black, 0.2 * mm_) : QPen(Qt::NoPen));
            p_.setBrush(f.fuellung);
            p_.drawRect(Rechteck(f.rechteck, oben));
        }
        for (const TBerichtBild& b : band.bilder)
            Bild(b, oben);
        p_.setPen(QPen(Qt::black, 0.3 * mm_));
        p_.setBrush(Qt::NoBrush);
        for (const QLineF& l : band.linien)
            p_.drawLine(Punkt(l.p1(), oben), Punkt(l.p2(), oben));
        for (const QRectF& r : band.rahmen)
            p_.drawRect(Rechteck(r, oben));
        for (const TBerichtFeld& f : band.felder)
            Text(f, oben);
        p_.restore();
    }

private:
    // Something of the band reaches below its height.
    static bool Ueberstand(const TBerichtBand& band) {
        const double h = band.hoehe + 1e-6;
        for (const TBerichtFeld& f : band.felder)
            if (f.rechteck.bottom() > h) return true;
        for (const TBerichtBild& b : band.bilder)
            if (b.rechteck.bottom() > h) return true;
        for (const TBerichtFlaeche& f : band.flaechen)
            if (f.rechteck.bottom() > h) return true;
        for (const QRectF& r : band.rahmen)
            if (r.bottom() > h) return true;
        for (const QLineF& l : band.linien)
            if (std::max(l.y1(), l.y2()) > h) return true;
        return false;
    }

    void Bild(const TBerichtBild& b, double oben) {
        const QRectF platz = Rechteck(b.rechteck, oben);
        if (b.zeichnen) {
            p_.save();
            b.zeichnen(p_, platz);
            p_.restore();
            return;
        }
        if (b.bild.isNull()) return;
        // The picture keeps its proportions, placed in its rectangle as it is aligned.
        const QSizeF groesse = QSizeF(b.bild.size()).scaled(platz.size(), Qt::KeepAspectRatio);
        double x = platz.left(), y = platz.top();
        if (b.ausrichtung & Qt::AlignRight) x = platz.right() - groesse.width();
        if (b.ausrichtung & Qt::AlignHCenter) x += (platz.width() - groesse.width()) / 2;
        if (b.ausrichtung & Qt::AlignBottom) y = platz.bottom() - groesse.height();
        if (b.ausrichtung & Qt::AlignVCenter) y += (platz.height() - groesse.height()) / 2;
        p_.drawImage(QRectF(QPointF(x, y), groesse), b.bild);
    }

    void Text(const TBerichtFeld& f, double oben) {
        if (f.text.isEmpty()) return;
        p_.setFont(Schrift(f));
        p_.setPen(f.farbe);
        const QRectF r = Rechteck(f.rechteck, oben);
        const int waagrecht = static_cast<int>(f.ausrichtung & Qt::AlignHorizontal_Mask);
        if (f.zeilenHoehe > 0) {
            // Lines broken when the page was prepared, one under the other.
            const double h = f.zeilenHoehe * mmY_;
            const QStringList zeilen = f.text.split(QLatin1Char('\n'));
            for (int i = 0; i < zeilen.size(); ++i)
                p_.drawText(QRectF(r.left(), r.top() + i * h, r.width(), h),
                            waagrecht | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, zeilen[i]);
            return;
        }
        // A text too long for its field ends in an ellipsis instead of running into the next column.
        const QString text = p_.fontMetrics().elidedText(f.text, Qt::ElideRight, qFloor(r.width()));
        p_.drawText(r, static_cast<int>(f.ausrichtung) | Qt::TextSingleLine, text);
    }

    QPointF Punkt(const QPointF& mm, double oben) const {
        return {(links_ + mm.x()) * mm_, (oben + mm.y()) * mmY_};
    }
    QRectF Rechteck(const QRectF& mm, double oben) const {
        return {Punkt(mm.topLeft(), oben), Punkt(mm.bottomRight(), oben)};
    }

    QPainter& p_;
    double mm_, mmY_; // device units per millimetre
    double links_;    // left margin, mm
    double breite_;   // the paper's width in device units
};

void Zeichnen(const std::vector<TBerichtSeite>& seiten, QPainter& p, QPagedPaintDevice& geraet,
              const TBerichtRaender& raender) {
    const double hoehe = SeitenHoehe(geraet);
    Zeichner z(p, geraet, raender);
    for (const TBerichtSeite& seite : seiten) {
        if (&seite != &seiten.front()) geraet.newPage();
        double oben = raender.oben;
        z.Band(seite.kopf, oben);
        oben += seite.kopf.hoehe;
        for (const TBerichtBand& zeile : seite.daten) {
            z.Band(zeile, oben);
            oben += zeile.hoehe;
        }
        z.Band(seite.fuss, hoehe - raender.unten - seite.fuss.hoehe);
    }
}

// The PDF's text maps name each glyph by the lowest character the font gives it. The CJK faces
// give the glyphs of many ideographs to a radical too (U+2E80 .. U+2FDF), so that "页" or "入"
// would be found and copied as "⻚" or "⼊". The radicals that share their glyph with an ideograph
// of the pages, and that ideograph.
std::map<char16_t, char16_t> Radikale(const std::vector<TBerichtSeite>& seiten) {
    std::set<char16_t> zeichen;
    std::set<QStringList> schriften;
    const auto sammeln = [&](const TBerichtBand& band) {
        for (const TBerichtFeld& f : band.felder) {
            bool cjk = false;
            for (const QChar c : f.text)
                if ((c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF) ||
                    (c.unicode() >= 0xF900 && c.unicode() <= 0xFAFF)) {
                    zeichen.insert(c.unicode());
                    cjk = true;
                }
            if (cjk) schriften.insert(f.schrift.isEmpty() ? SchriftFamilien() : f.schrift);
        }
    };
    for (const TBerichtSeite& s : seiten) {
        sammeln(s.kopf);
        for (const TBerichtBand& b : s.daten)
            sammeln(b);
        sammeln(s.fuss);
    }
    std::map<char16_t, char16_t> ersatz;
    if (zeichen.empty()) return ersatz;
    // The faces by family, and the radicals of each by their glyph.
    std::map<QString, QRawFont> faces;
    std::map<QString, std::map<quint32, char16_t>> radikale;
    const auto face = [&](const QString& familie) -> const QRawFont& {
        auto it = faces.find(familie);
        if (it != faces.end()) return it->second;
        QFont f(familie);
        f.setStyleStrategy(QFont::NoFontMerging);
        QRawFont raw = QRawFont::fromFont(f);
        auto& r = radikale[familie];
        if (raw.isValid())
            for (char16_t c = 0x2E80; c <= 0x2FDF; ++c)
                if (raw.supportsCharacter(QChar(c))) {
                    const QList<quint32> g = raw.glyphIndexesForString(QString(QChar(c)));
                    if (!g.isEmpty() && g.front() != 0) r.emplace(g.front(), c);
                }
        return faces.emplace(familie, raw).first->second;
    };
    for (const char16_t c : zeichen)
        for (const QStringList& liste : schriften) {
            // The first family that has the character draws it.
            QString familie;
            for (const QString& f : liste)
                if (face(f).isValid() && face(f).supportsCharacter(QChar(c))) {
                    familie = f;
                    break;
                }
            if (familie.isEmpty()) continue;
            const QList<quint32> g = face(familie).glyphIndexesForString(QString(QChar(c)));
            const auto& r = radikale[familie];
            if (const auto it = g.isEmpty() ? r.end() : r.find(g.front()); it != r.end())
                ersatz[it->second] = c;
        }
    return ersatz;
}

// Replaces the radicals of `ersatz` by their ideographs where the text maps (ToUnicode) name the
// characters of glyphs. Both are four hex digits, so no offset of the file changes.
void TextkartenBerichtigen(QByteArray& pdf, const std::map<char16_t, char16_t>& ersatz) {
    if (ersatz.empty()) return;
    for (const QByteArray& anfang : {QByteArrayLiteral("beginbfrange"), QByteArrayLiteral("beginbfchar")}) {
        const bool bereich = anfang == "beginbfrange";
        const QByteArray ende = bereich ? QByteArrayLiteral("endbfrange") : QByteArrayLiteral("endbfchar");
        for (qsizetype von = pdf.indexOf(anfang); von >= 0; von = pdf.indexOf(anfang, von)) {
            const qsizetype bis = pdf.indexOf(ende, von);
            if (bis < 0) break;
            // Line by line: the first one (bfchar) or two (bfrange) codes are glyphs, the rest characters.
            qsizetype zeile = pdf.indexOf('\n', von) + 1;
            while (zeile > 0 && zeile < bis) {
                const qsizetype zeilenEnde =
                    std::min(bis, pdf.indexOf('\n', zeile) < 0 ? bis : pdf.indexOf('\n', zeile));
                int code = 0;
                for (qsizetype i = zeile; i < zeilenEnde; ++i) {
                    if (pdf[i] != '<') continue;
                    const qsizetype zu = pdf.indexOf('>', i);
                    if (zu < 0 || zu > zeilenEnde) break;
                    if (++code > (bereich ? 2 : 1) && zu - i == 5) {
                        bool ok = false;
                        const auto c = static_cast<char16_t>(pdf.mid(i + 1, 4).toUInt(&ok, 16));
                        const auto it = ok ? ersatz.find(c) : ersatz.end();
                        if (it != ersatz.end())
                            pdf.replace(i + 1, 4,
                                        QByteArray::number(it->second, 16).toUpper().rightJustified(4, '0'));
                    }
                    i = zu;
                }
                zeile = zeilenEnde + 1;
            }
            von = bis;
        }
    }
}

} // namespace

TBerichtFeld* TBerichtBand::Feld(const QString& feldName) {
    const auto it = std::find_if(felder.begin(), felder.end(), [&](const TBerichtFeld& f) {
        return f.name.compare(feldName, Qt::CaseInsensitive) == 0;
    });
    return it == felder.end() ? nullptr : &*it;
}

const TBerichtFeld* TBerichtBand::Feld(const QString& feldName) const {
    return const_cast<TBerichtBand*>(this)->Feld(feldName);
}

void BandDehnen(TBerichtBand& band) {
    Messung m;
    Dehnen(band, m);
}

void TextEinpassen(TBerichtFeld& feld) {
    Messung m;
    Einpassen(feld, m);
}

bool TextPasst(const TBerichtFeld& feld) {
    Messung m;
    const QFont schrift = Schrift(feld);
    for (const QString& z : feld.text.split(QLatin1Char('\n')))
        if (m.Breite(z, schrift) > feld.rechteck.width() + 1e-9) return false;
    return true;
}

std::vector<TBerichtSeite> BerichtSetzen(std::vector<TBerichtAbschnitt> abschnitte, double seitenHoehe,
                                         const TBerichtRaender& raender) {
    Messung m;
    std::vector<TBerichtSeite> seiten;
    for (TBerichtAbschnitt& a : abschnitte) {
        Dehnen(a.kopf, m);
        Dehnen(a.fuss, m);
        double festHoehe = a.kopf.hoehe;
        for (TBerichtBand& b : a.seitenKopf) {
            Dehnen(b, m);
            festHoehe += b.hoehe;
        }
        for (TBerichtBand& b : a.baender)
            Dehnen(b, m);
        // The room for the content of one page, mm.
        const double raum =
            std::max(0.0, seitenHoehe - raender.oben - raender.unten - a.fuss.hoehe - festHoehe);

        double frei = 0;
        bool leer = true; // the page holds only its fixed bands
        const auto neueSeite = [&] {
            TBerichtSeite s;
            s.kopf = a.kopf;
            s.fuss = a.fuss;
            s.daten = a.seitenKopf;
            seiten.push_back(std::move(s));
            frei = raum;
            leer = true;
        };
        const auto setzen = [&](TBerichtBand b) {
            b.vorDemDruck = nullptr;
            frei -= b.hoehe;
            seiten.back().daten.push_back(std::move(b));
            leer = false;
        };
        neueSeite();
        for (std::size_t i = 0; i < a.baender.size(); ++i) {
            TBerichtBand band = a.baender[i];
            // A band that keeps with the next one goes to a new page together with it.
            double zusammen = band.hoehe;
            for (std::size_t j = i; j + 1 < a.baender.size() && a.baender[j].mitNaechstem; ++j)
                zusammen += a.baender[j + 1].hoehe;
            if (!leer && zusammen > frei + 1e-9 && zusammen <= raum + 1e-9) neueSeite();
            while (true) {
                if (band.hoehe <= frei + 1e-9) {
                    setzen(std::move(band));
                    break;
                }
                TBerichtBand rest;
                if (Teilen(band, frei, &rest)) {
                    setzen(std::move(band));
                    neueSeite();
                    band = std::move(rest);
                    continue;
                }
                if (!leer) {
                    neueSeite();
                    continue;
                }
                // Higher than an empty page and not divisible: cut at the page's bottom.
                band.hoehe = frei;
                setzen(std::move(band));
                break;
            }
        }
    }
    for (std::size_t i = 0; i < seiten.size(); ++i)
        seiten[i].nummer = static_cast<int>(i) + 1;
    SeitenNummernEinsetzen(seiten);
    return seiten;
}

void SeitenNummernEinsetzen(std::vector<TBerichtSeite>& seiten) {
    const QString gesamt = QString::number(seiten.size());
    for (TBerichtSeite& seite : seiten) {
        const QString nummer = QString::number(seite.nummer);
        const auto einsetzen = [&](TBerichtBand& band) {
            for (TBerichtFeld& f : band.felder)
                f.text.replace(QLatin1String("[Page#]"), nummer)
                    .replace(QLatin1String("[TotalPages#]"), gesamt)
                    .replace(QLatin1String("[Pages#]"), gesamt);
        };
        einsetzen(seite.kopf);
        for (TBerichtBand& b : seite.daten)
            einsetzen(b);
        einsetzen(seite.fuss);
    }
}

QImage DruckLogo() {
    for (const QString& name :
         {QStringLiteral("Logo.bmp"), QStringLiteral("Logo.jpg"), QStringLiteral("Logo.png")}) {
        const QString pfad = BildDatei(name);
        if (pfad.isEmpty()) continue;
        QString fehler;
        QImage bild = BildLesen(pfad, &fehler);
        if (!fehler.isEmpty()) qWarning("%s", qUtf8Printable(fehler));
        if (bild.isNull()) continue;
        // About 300 dpi at the printed size is plenty; a larger picture only swells the PDF.
        if (bild.width() > 600) bild = bild.scaledToWidth(600, Qt::SmoothTransformation);
        return bild;
    }
    return {};
}

QString FehlendeSchriften(const std::vector<TBerichtSeite>& seiten) {
    TSchriftPruefung pruefung;
    const auto band = [&](const TBerichtBand& b) {
        for (const TBerichtFeld& f : b.felder)
            if (!f.text.isEmpty()) pruefung.Pruefen(f.text, Schrift(f));
    };
    for (const TBerichtSeite& s : seiten) {
        band(s.kopf);
        for (const TBerichtBand& b : s.daten)
            band(b);
        band(s.fuss);
    }
    return pruefung.Meldung();
}

QPageLayout A4OhneRaender() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

double SeitenHoehe(const QPagedPaintDevice& geraet) {
    return geraet.pageLayout().fullRect(QPageLayout::Millimeter).height();
}

void BerichtZeichnen(const std::vector<TBerichtSeite>& seiten, QPagedPaintDevice& geraet,
                     const TBerichtRaender& raender) {
    QPainter p(&geraet);
    if (!p.isActive()) return;
    p.setRenderHint(QPainter::Antialiasing);
    Zeichnen(seiten, p, geraet, raender);
}

bool BerichtPdf(const QString& datei, const QString& titel,
                const std::function<std::vector<TBerichtSeite>(double)>& vorbereiten,
                const TBerichtRaender& raender, QString* fehler) {
    const auto scheitern = [&](const QString& grund) {
        if (fehler)
            *fehler = Bericht::tr("Die Datei %1 kann nicht geschrieben werden: %2")
                          .arg(QDir::toNativeSeparators(datei), grund);
        return false;
    };
    // The PDF is made in memory and saved in one step, so a failed write leaves no half-written file.
    QByteArray inhalt;
    {
        QBuffer puffer(&inhalt);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        pdf.setPageLayout(A4OhneRaender());
        pdf.setResolution(300);
        pdf.setCreator(QStringLiteral("Selkon"));
        pdf.setTitle(titel);
        QPainter p;
        if (!p.begin(&pdf)) return scheitern(Bericht::tr("Das PDF kann nicht angelegt werden."));
        p.setRenderHint(QPainter::Antialiasing);
        const std::vector<TBerichtSeite> seiten = vorbereiten(SeitenHoehe(pdf));
        if (const QString luecken = FehlendeSchriften(seiten); !luecken.isEmpty()) {
            p.end();
            return scheitern(luecken);
        }
        Zeichnen(seiten, p, pdf, raender);
        if (!p.end()) return scheitern(Bericht::tr("Das PDF kann nicht abgeschlossen werden."));
        TextkartenBerichtigen(inhalt, Radikale(seiten));
    }
    return DateiSpeichern(datei, inhalt, fehler);
}
