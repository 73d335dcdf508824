// Text helpers for numbers shown to the user and for the long texts that come from the database.
#include "Defs.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The markup of the database texts is plain ASCII; comparing only A-Z/a-z without regard to case
// keeps Unicode case folding (e.g. the long s matching "S") from eating characters of real text.
QChar AsciiUpper(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? QChar(char16_t(u - (u'a' - u'A'))) : c;
}

qsizetype FindNoCase(const QString& text, QStringView needle, qsizetype from) {
    if (from < 0) from = 0;
    const qsizetype n = needle.size();
    for (qsizetype i = from; i + n <= text.size(); ++i) {
        qsizetype k = 0;
        while (k < n && AsciiUpper(text[i + k]) == AsciiUpper(needle[k]))
            ++k;
        if (k == n) return i;
    }
    return -1;
}

void ReplaceNoCase(QString& text, QStringView needle, QStringView replacement) {
    qsizetype from = 0;
    for (qsizetype i; (i = FindNoCase(text, needle, from)) >= 0;) {
        text.replace(i, needle.size(), replacement.toString());
        // go on behind the inserted text, as one pass over the original text would
        from = i + replacement.size();
    }
}

// Removes every tag that starts with `opening`. The closing ">" is searched from `searchOffset`
// characters behind the tag's start; without one, 6 characters go. The loop ends early once the
// place where that search ended lies beyond the end of the shortened text: the database texts rely
// on this to keep a trailing unfinished tag such as "<P z>" after a long first tag.
void TagsEntfernen(QString& text, QStringView opening, qsizetype searchOffset) {
    bool stop = false;
    qsizetype p;
    while (!stop && (p = FindNoCase(text, opening, 0)) >= 0) {
        const qsizetype lengthBefore = text.size();
        const qsizetype close = text.indexOf(QLatin1Char('>'), p + searchOffset);
        qsizetype searchEnd; // 0-based position where the search ended
        if (close >= 0) {
            text.remove(p, close - p + 1);
            searchEnd = close;
        } else {
            text.remove(p, 6);
            searchEnd = lengthBefore; // one past the old end
        }
        if (searchEnd >= text.size()) stop = true;
    }
}

// Rounds the plain decimal text `digits` (no sign, at least one digit before an optional ".") to `decimals`
// places, half away from zero on the decimal digits. Returns integer part and fraction (exactly `decimals`
// digits).
void DezimalRunden(const std::string& digits, int decimals, std::string& intPart, std::string& frac) {
    const auto dot = digits.find('.');
    intPart = digits.substr(0, dot);
    frac = dot == std::string::npos ? std::string() : digits.substr(dot + 1);
    bool roundUp = false;
    if (static_cast<int>(frac.size()) > decimals) {
        roundUp = frac[static_cast<size_t>(decimals)] >= '5';
        frac.resize(static_cast<size_t>(decimals));
    } else {
        frac.append(static_cast<size_t>(decimals) - frac.size(), '0');
    }
    if (!roundUp) return;
    for (auto i = frac.size(); i-- > 0;) {
        if (frac[i] != '9') {
            ++frac[i];
            return;
        }
        frac[i] = '0';
    }
    for (auto i = intPart.size(); i-- > 0;) {
        if (intPart[i] != '9') {
            ++intPart[i];
            return;
        }
        intPart[i] = '0';
    }
    intPart = std::string(1, '1') + intPart;
}

} // namespace

QString ZahlFormatieren(int width, int decimals, double value) {
    const QLocale locale;
    QString text;
    if (!std::isfinite(value)) {
        text = locale.toString(value);
    } else {
        if (decimals < 0) decimals = 0;
        // Rounding the shortest decimal text that reads back as `value`, rather than the binary
        // value itself, makes 2.675 give 2.68 and 1.005 give 1.01, as the user typed them.
        // Fixed notation of a double needs at most about 310 integer and 1075 fraction digits.
        char buffer[1500];
        const auto res =
            std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
        std::string intPart, frac;
        DezimalRunden(std::string(buffer, res.ptr), decimals, intPart, frac);
        // A value that rounds to zero is shown without sign: "-0.0" only puzzles the reader.
        const bool allZero = intPart.find_first_not_of('0') == std::string::npos &&
                             frac.find_first_not_of('0') == std::string::npos;
        if (value < 0 && !allZero) text += QLatin1Char('-');
        text += QString::fromLatin1(intPart.data(), qsizetype(intPart.size()));
        if (decimals > 0) {
            text += locale.decimalPoint();
            text += QString::fromLatin1(frac.data(), qsizetype(frac.size()));
        }
    }
    if (text.size() < width) text.prepend(QString(width - text.size(), QLatin1Char(' ')));
    return text;
}

QString NameNormieren(const QString& text) {
    return LeerzeichenEntfernen(text.toUpper());
}

QString LeerzeichenEntfernen(const QString& text) {
    QString result = text;
    result.remove(QLatin1Char(' '));
    return result;
}

QStringList ZeilenTeilen(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

namespace {

bool Russisch(const QString& sprachCode) {
    return sprachCode.compare(QLatin1String("Ru"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString MarkupUmwandeln(const QString& text, const QString& sprachCode) {
    QString s = text;
    TagsEntfernen(s, u"<P ", 2);
    TagsEntfernen(s, u"<FONT", 5);
    // A paragraph ends in a line break, so that a title is not glued to the text after it; the
    // end of the last paragraph is the end of the text and needs none.
    if (s.trimmed().endsWith(QLatin1String("</P>"), Qt::CaseInsensitive))
        s.truncate(s.lastIndexOf(QLatin1String("</P>"), -1, Qt::CaseInsensitive));

    static const struct {
        const char16_t* tag;
        const char16_t* replacement;
    } kErsetzungen[] = {
        {u"</FONT>", u""},    {u"<BR>", u"\r\n"},  {u"</B>", u""},    {u"<B>", u""},
        {u"<BR />", u"\r\n"}, {u"<\\N>", u"  "},   {u"<P>", u"\r\n"}, {u"</P>", u"\r\n"},
        {u"<STRONG>", u""},   {u"</STRONG>", u""}, {u"\"\"", u""},
    };
    for (const auto& e : kErsetzungen)
        ReplaceNoCase(s, e.tag, e.replacement);

    if (Russisch(sprachCode)) {
        // The Russian texts lost their superscripts to "?" when they were exported.
        s.replace(QStringLiteral("?/min"), QStringLiteral("\u00B9/min"));
        s.replace(QStringLiteral("m?/h"), QStringLiteral("m\u00B3/h"));
    }

    // Lone line feeds come from texts edited outside Windows; the text boxes expect CR LF.
    QString result;
    result.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('\n') && (i == 0 || s[i - 1] != QLatin1Char('\r'))) continue;
        result += s[i];
    }
    return result;
}

QString HochzahlKorrigieren(const QString& text, const QString& sprachCode) {
    if (!Russisch(sprachCode)) return text;
    QString result = text;
    const qsizetype i = result.indexOf(QLatin1Char('?'));
    if (i >= 0) result[i] = QLatin1Char('3');
    return result;
}

QString TausenderEntfernen(const QString& text) {
    const QString gruppe = QLocale().groupSeparator();
    if (gruppe.isEmpty()) return text;
    QString s = text;
    s.remove(gruppe);
    return s;
}

bool ZahlLesen(const QString& text, double* wert) {
    bool ok = false;
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    // "inf" and "nan" read as numbers in QLocale; to the user they are no numbers.
    if (!ok || !std::isfinite(v)) return false;
    if (wert) *wert = v;
    return true;
}
