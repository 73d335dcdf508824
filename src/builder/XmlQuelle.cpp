#include "XmlQuelle.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

constexpr qint64 kBlock = 64 * 1024;
// A character reference is at most "&#x10FFFF;" or an entity name; one that runs on longer is
// handed on as it is, and the reader reports it.
constexpr qsizetype kReferenzGrenze = 32;

bool ReferenzZeichen(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#' ||
           c == '_' || c == '-' || c == '.' || c == ':' || c >= 0x80;
}

} // namespace

void XmlQuelle::Zaehler::weiter(unsigned char b, bool utf8) {
    if (b == '\n') {
        ++zeile;
        spalte = 0;
        ++zeichen;
    } else if (!utf8) {
        ++spalte;
        ++zeichen;
    } else if ((b & 0xC0) != 0x80) {
        // The reader counts UTF-16 units: a character beyond the basic plane is two.
        const int n = b >= 0xF0 ? 2 : 1;
        spalte += n;
        zeichen += n;
    }
}

XmlQuelle::XmlQuelle(QIODevice* roh) : roh_(roh) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

XmlQuelle::Position XmlQuelle::ImOriginal(qint64 zeichen, qint64 zeile, qint64 spalte) const {
    // The last cut before the reader's position.
    auto it = std::upper_bound(schnitte_.begin(), schnitte_.end(), zeichen,
                               [](qint64 z, const Schnitt& s) { return z < s.zeichen; });
    if (it == schnitte_.begin()) return {zeile, spalte};
    --it;
    return {zeile + it->zeilen, zeile == it->zeile ? spalte + it->spalten : spalte};
}

std::optional<XmlQuelle::FalschesByte> XmlQuelle::ErstesFalschesByte() const {
    // Bytes still waiting here have not reached the reader and cannot be what it reports.
    if (falsch_ && falsch_->ausgabe < ausBasis_ + ausPos_) return falsch_;
    return std::nullopt;
}

void XmlQuelle::artBestimmen() {
    // The encoding decides where a character may be cut: the declaration is in the first line.
    QByteArray anfang;
    while (anfang.size() < 1024 && !rohEnde_) {
        const QByteArray b = roh_->read(1024 - anfang.size());
        if (b.isEmpty()) rohEnde_ = true;
        anfang += b;
    }
    if (anfang.startsWith("\xEF\xBB\xBF")) {
        art_ = Art::Utf8;
    } else if (anfang.startsWith("\xFE\xFF") || anfang.startsWith("\xFF\xFE") ||
               anfang.left(4).contains('\0')) {
        // UTF-16 or UTF-32: markup bytes are not single bytes; these pass unchanged.
        art_ = Art::Durchreichen;
    } else {
        art_ = Art::Utf8;
        if (anfang.startsWith("<?xml")) {
            const qsizetype ende = anfang.indexOf("?>");
            static const QRegularExpression kodierung(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
            const auto m = kodierung.match(QString::fromLatin1(anfang.left(ende < 0 ? anfang.size() : ende)));
            if (m.hasMatch()) {
                static const QRegularExpression utf8(QStringLiteral("^utf-?8$"),
                                                     QRegularExpression::CaseInsensitiveOption);
                static const QRegularExpression einbytig(
                    QStringLiteral(
                        "^(iso[-_ ]?8859[-_ ]?[0-9]+|latin-?[0-9]|l[0-9]|windows-125[0-9]|cp-?125[0-9]|"
                        "us-ascii|ascii)$"),
                    QRegularExpression::CaseInsensitiveOption);
                const QString k = m.captured(1);
                art_ = utf8.match(k).hasMatch()       ? Art::Utf8
                       : einbytig.match(k).hasMatch() ? Art::Einbytig
                                                      : Art::Durchreichen;
            }
        }
    }
    verarbeiten(anfang.constData(), anfang.size());
}

qint64 XmlQuelle::readData(char* daten, qint64 maxlen) {
    if (art_ == Art::Unbekannt) artBestimmen();
    if (ausPos_ >= aus_.size()) {
        ausBasis_ += aus_.size();
        aus_.resize(0);
        ausPos_ = 0;
    }
    QByteArray block;
    while (aus_.isEmpty() && !rohEnde_) {
        // A short export (or its short rest) needs no full block.
        const qint64 rest = roh_->bytesAvailable();
        block.resize(rest > 0 ? std::min(kBlock, rest) : kBlock);
        const qint64 n = roh_->read(block.data(), block.size());
        if (n <= 0) {
            rohEnde_ = true;
            // A character the input ends in the middle of.
            if (folge_ > 0) {
                folge_ = 0;
                zeichen(zeichen_, zeichenN_, false, zeichenPos_);
            }
            if (inReferenz_) {
                inReferenz_ = false;
                ausgeben(reinterpret_cast<const unsigned char*>(referenz_.constData()),
                         static_cast<int>(referenz_.size()), referenzPos_);
            }
        } else {
            verarbeiten(block.constData(), n);
        }
    }
    const qint64 n = std::min<qint64>(maxlen, aus_.size() - ausPos_);
    std::memcpy(daten, aus_.constData() + ausPos_, static_cast<std::size_t>(n));
    ausPos_ += n;
    return n;
}

void XmlQuelle::verarbeiten(const char* p, qint64 n) {
    if (art_ == Art::Durchreichen) {
        aus_.append(p, n);
        return;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    for (qint64 i = 0; i < n;) {
        const qint64 j = i + schlichteBytes(b + i, n - i);
        if (j == i) {
            byteVerarbeiten(b[i++]);
            continue;
        }
        // Printable ASCII that neither ends nor changes anything: handed on or left out in one go.
        const qint64 laenge = j - i;
        const Zaehler pos = original_;
        original_.spalte += laenge;
        original_.zeichen += laenge;
        if (zustand_ != Zustand::Tag && weglassen_) {
            luecke_ = true;
        } else {
            ausgeben(b + i, laenge, pos, true);
            if (zustand_ != Zustand::Tag) lauf_ += laenge;
        }
        i = j;
    }
}

qint64 XmlQuelle::schlichteBytes(const unsigned char* b, qint64 n) const {
    // Per state, the printable ASCII bytes that neither end nor change it.
    struct Tabelle {
        bool schlicht[256] = {};
        explicit Tabelle(std::initializer_list<unsigned char> halt) {
            for (int c = 0x20; c < 0x7F; ++c)
                schlicht[c] = true;
            for (unsigned char c : halt)
                schlicht[c] = false;
        }
    };
    static const Tabelle text{'<', '&'}, tag{'"', '\'', '>'}, attributDoppelt{'"', '&'},
        attributEinfach{'\'', '&'};
    if (folge_ > 0 || inReferenz_) return 0;
    const Tabelle* t;
    switch (zustand_) {
    case Zustand::Text:
        t = &text;
        break;
    case Zustand::Attribut:
        t = quote_ == '"' ? &attributDoppelt : &attributEinfach;
        break;
    case Zustand::Tag:
        t = &tag;
        break;
    default:
        return 0;
    }
    // Within a run only as far as the limit: the cut itself is decided byte by byte.
    if (zustand_ != Zustand::Tag && !weglassen_) n = std::min(n, std::max<qint64>(0, kLaufGrenze - lauf_));
    qint64 i = 0;
    while (i < n && t->schlicht[b[i]])
        ++i;
    return i;
}

void XmlQuelle::byteVerarbeiten(unsigned char b) {
    const bool utf8 = art_ == Art::Utf8;
    if (!utf8) {
        const Zaehler pos = original_;
        original_.weiter(b, false);
        zeichen(&b, 1, true, pos);
        return;
    }
    if (folge_ > 0) {
        if (b >= folgeMin_ && b <= folgeMax_) {
            zeichen_[zeichenN_++] = b;
            original_.weiter(b, true);
            folgeMin_ = 0x80;
            folgeMax_ = 0xBF;
            if (--folge_ == 0) zeichen(zeichen_, zeichenN_, true, zeichenPos_);
            return;
        }
        // The sequence breaks off: what came so far is no character, and this byte starts anew.
        folge_ = 0;
        zeichen(zeichen_, zeichenN_, false, zeichenPos_);
    }
    const Zaehler pos = original_;
    original_.weiter(b, true);
    if (b < 0x80) {
        zeichen(&b, 1, true, pos);
        return;
    }
    // The lead bytes of well-formed UTF-8 and the range the next byte must fall in (no overlong
    // forms, no surrogates, nothing beyond U+10FFFF).
    folgeMin_ = 0x80;
    folgeMax_ = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        folge_ = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        folge_ = 2;
        if (b == 0xE0) folgeMin_ = 0xA0;
        if (b == 0xED) folgeMax_ = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        folge_ = 3;
        if (b == 0xF0) folgeMin_ = 0x90;
        if (b == 0xF4) folgeMax_ = 0x8F;
    } else {
        zeichen(&b, 1, false, pos);
        return;
    }
    zeichen_[0] = b;
    zeichenN_ = 1;
    zeichenPos_ = pos;
}

void XmlQuelle::ausgeben(const unsigned char* b, qint64 n, const Zaehler& pos, bool schlicht) {
    if (luecke_) {
        // The reader's count goes on from here; the export's had the left-out part in between.
        schnitte_.push_back({gefiltert_.zeichen, pos.zeile - gefiltert_.zeile, pos.spalte - gefiltert_.spalte,
                             gefiltert_.zeile});
        luecke_ = false;
    }
    if (schlicht) {
        gefiltert_.spalte += n;
        gefiltert_.zeichen += n;
    } else {
        const bool utf8 = art_ == Art::Utf8;
        for (qint64 i = 0; i < n; ++i)
            gefiltert_.weiter(b[i], utf8);
    }
    aus_.append(reinterpret_cast<const char*>(b), n);
}

void XmlQuelle::laufBeginnen(Zustand z) {
    zustand_ = z;
    lauf_ = 0;
    weglassen_ = false;
    treffer_ = 0;
}

const char* XmlQuelle::laufEnde() const {
    switch (zustand_) {
    case Zustand::Kommentar:
        return "-->";
    case Zustand::CData:
        return "]]>";
    case Zustand::Pi:
        return "?>";
    default:
        return nullptr;
    }
}

void XmlQuelle::einheit(const unsigned char* b, int n, const Zaehler& pos, bool schneidbar) {
    if (!weglassen_ && schneidbar && lauf_ >= kLaufGrenze) weglassen_ = true;
    if (weglassen_) {
        luecke_ = true;
        return;
    }
    ausgeben(b, n, pos);
    lauf_ += n;
}

void XmlQuelle::zeichen(const unsigned char* b, int n, bool gueltig, const Zaehler& pos) {
    if (!gueltig) {
        // Handed on whatever the state: the reader then reports the encoding, and the position
        // noted here tells where the byte is.
        if (!falsch_) falsch_ = FalschesByte{b[0], {pos.zeile, pos.spalte + 1}, ausBasis_ + aus_.size()};
        ausgeben(b, n, pos);
        return;
    }
    const unsigned char c = b[0];
    switch (zustand_) {
    case Zustand::Text:
        if (c == '<' && !inReferenz_) {
            ausgeben(b, n, pos);
            zustand_ = Zustand::Kleiner;
            return;
        }
        laufZeichen(b, n, pos);
        return;
    case Zustand::Attribut:
        if (c == quote_ && !inReferenz_) {
            ausgeben(b, n, pos);
            zustand_ = Zustand::Tag;
            return;
        }
        laufZeichen(b, n, pos);
        return;
    case Zustand::Kommentar:
    case Zustand::CData:
    case Zustand::Pi:
        laufZeichen(b, n, pos);
        return;
    case Zustand::Kleiner:
        ausgeben(b, n, pos);
        if (c == '!')
            zustand_ = Zustand::Ausruf;
        else if (c == '?')
            laufBeginnen(Zustand::Pi);
        else
            zustand_ = Zustand::Tag;
        return;
    case Zustand::Ausruf:
        ausgeben(b, n, pos);
        if (c == '-') {
            zustand_ = Zustand::AusrufStrich;
        } else if (c == '[') {
            zustand_ = Zustand::CDataAnfang;
            cdataTreffer_ = 0;
        } else {
            zustand_ = Zustand::Deklaration;
            quote_ = 0;
            klammern_ = 0;
        }
        return;
    case Zustand::AusrufStrich:
        ausgeben(b, n, pos);
        if (c == '-') {
            laufBeginnen(Zustand::Kommentar);
        } else {
            zustand_ = Zustand::Deklaration;
            quote_ = 0;
            klammern_ = 0;
        }
        return;
    case Zustand::CDataAnfang:
        ausgeben(b, n, pos);
        if (c == static_cast<unsigned char>("CDATA["[cdataTreffer_])) {
            if (++cdataTreffer_ == 6) laufBeginnen(Zustand::CData);
        } else {
            zustand_ = Zustand::Deklaration;
            quote_ = 0;
            klammern_ = 0;
        }
        return;
    case Zustand::Tag:
        ausgeben(b, n, pos);
        if (c == '"' || c == '\'') {
            laufBeginnen(Zustand::Attribut);
            quote_ = c;
        } else if (c == '>') {
            laufBeginnen(Zustand::Text);
        }
        return;
    case Zustand::Deklaration:
        ausgeben(b, n, pos);
        if (quote_) {
            if (c == quote_) quote_ = 0;
        } else if (c == '"' || c == '\'') {
            quote_ = c;
        } else if (c == '[') {
            ++klammern_;
        } else if (c == ']') {
            --klammern_;
        } else if (c == '>' && klammern_ <= 0) {
            laufBeginnen(Zustand::Text);
        }
        return;
    }
}

void XmlQuelle::laufZeichen(const unsigned char* b, int n, const Zaehler& pos) {
    const unsigned char c = b[0];
    if (const char* ende = laufEnde()) {
        // The end marker always gets through whole, also when the run before it was cut; a run
        // is only cut on a character that cannot belong to it.
        const int laenge = static_cast<int>(std::strlen(ende));
        const unsigned char letztes = static_cast<unsigned char>(ende[laenge - 1]);
        const unsigned char wdh = static_cast<unsigned char>(ende[0]);
        if (c == letztes && treffer_ == laenge - 1) {
            if (weglassen_) {
                // The marker's first bytes were held back: it starts that many characters earlier
                // on the same line.
                Zaehler anfang = pos;
                anfang.spalte -= laenge - 1;
                anfang.zeichen -= laenge - 1;
                ausgeben(reinterpret_cast<const unsigned char*>(ende), laenge, anfang);
            } else {
                ausgeben(b, n, pos);
            }
            laufBeginnen(Zustand::Text);
            return;
        }
        if (c == wdh) {
            treffer_ = std::min(treffer_ + 1, laenge - 1);
            if (!weglassen_) {
                ausgeben(b, n, pos);
                lauf_ += n;
            }
            return;
        }
        treffer_ = 0;
        einheit(b, n, pos);
        return;
    }
    // Text and attribute values: a reference is one unit, handed on or left out whole.
    if (inReferenz_) {
        if (c == ';') {
            referenz_.append(static_cast<char>(c));
            inReferenz_ = false;
            einheit(reinterpret_cast<const unsigned char*>(referenz_.constData()),
                    static_cast<int>(referenz_.size()), referenzPos_);
            return;
        }
        if (ReferenzZeichen(c) && referenz_.size() < kReferenzGrenze) {
            referenz_.append(reinterpret_cast<const char*>(b), n);
            return;
        }
        // Not a reference: handed on as it is, for the reader to report.
        inReferenz_ = false;
        ausgeben(reinterpret_cast<const unsigned char*>(referenz_.constData()),
                 static_cast<int>(referenz_.size()), referenzPos_);
        zeichen(b, n, true, pos);
        return;
    }
    if (c == '&') {
        inReferenz_ = true;
        referenz_ = QByteArray(1, '&');
        referenzPos_ = pos;
        return;
    }
    einheit(b, n, pos);
}
