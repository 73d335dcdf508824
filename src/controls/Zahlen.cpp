/*
 * Reads, writes and filters number texts by the default QLocale. TextFormatieren parses a text, or
 * falls back to the entry value, and hands the number to one of the two writers. Fixed decimals
 * come from ZahlFormatieren, while ZahlAllgemein builds its digits itself. No state is kept, so a
 * changed default locale takes effect at the next call.
 */
#include "Zahlen.h"

#include "Defs.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// front() needs a non-empty string, hence the fallback to a point.
QChar DezimalZeichen() {
    const QString s = QLocale().decimalPoint();
    return s.isEmpty() ? QLatin1Char('.') : s.front();
}

} // namespace

// `wert` may be null for a mere check, and it stays untouched when the text is no whole number.
bool GanzzahlLesen(const QString& text, int* wert) {
    bool ok = false;
    const int v = QLocale().toInt(text.trimmed(), &ok);
    if (!ok) return false;
    if (wert) *wert = v;
    return true;
}

QString ZahlAllgemein(double wert) {
    const QLocale locale;
    if (!std::isfinite(wert)) return locale.toString(wert);
    if (wert == 0) return QStringLiteral("0");

    // 15 significant digits in scientific notation: "d.dddddddddddddde±x"; to_chars ignores the C locale.
    char puffer[64];
    // Precision 14 plus the leading digit makes 15. Rounding happens here, before the exponent is
    // read, so 999999999999999.9 becomes "1.00000000000000e+15" and is written as "1E15".
    const auto res =
        std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::scientific, 14);
    const std::string s(puffer, res.ptr);
    const auto e = s.find('e');
    // Joins the digits around the point: 1234.5 arrives as "1.23450000000000e+03" and leaves
    // "12345" with exponent 3 once the zeros are stripped.
    std::string ziffern = s.substr(0, 1) + s.substr(2, e - 2);
    const int exponent = std::stoi(s.substr(e + 1));
    while (ziffern.size() > 1 && ziffern.back() == '0')
        ziffern.pop_back();

    const QString komma = locale.decimalPoint();
    QString text;
    if (wert < 0) text += QLatin1Char('-');
    const int n = static_cast<int>(ziffern.size());
    if (exponent >= -5 && exponent < 15) {
        if (exponent >= 0) {
            std::string ganz = ziffern.substr(0, std::min<size_t>(ziffern.size(), size_t(exponent) + 1));
            // Restores the zeros stripped above: 1200 has digits "12" and exponent 3, so two are
            // appended.
            ganz.append(size_t(std::max(0, exponent + 1 - n)), '0');
            text += QString::fromLatin1(ganz);
            if (n > exponent + 1) text += komma + QString::fromLatin1(ziffern.substr(size_t(exponent) + 1));
        } else {
            text += QLatin1Char('0') + komma + QString(-exponent - 1, QLatin1Char('0')) +
                    QString::fromLatin1(ziffern);
        }
    } else {
        text += QLatin1Char(ziffern[0]);
        if (n > 1) text += komma + QString::fromLatin1(ziffern.substr(1));
        text += QLatin1Char('E') + QString::number(exponent);
    }
    return text;
}

QString ZahlMitNachKomma(double wert, int nachKomma) {
    if (nachKomma > 0) return ZahlFormatieren(0, nachKomma, wert);
    return ZahlAllgemein(wert);
}

QString ZahlMitTausendern(double wert, int nachKomma) {
    QString t = ZahlFormatieren(0, nachKomma, wert);
    if (!std::isfinite(wert)) return t;
    const QLocale l;
    const qsizetype komma = nachKomma > 0 ? t.lastIndexOf(l.decimalPoint()) : t.size();
    const qsizetype anfang = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Works from right to left so that the positions still to come stay valid: "1234567,00" gets
    // separators at 4, then at 1. Stopping above `anfang` keeps "-123" from becoming "-.123".
    for (qsizetype i = komma - 3; i > anfang; i -= 3)
        t.insert(i, l.groupSeparator());
    return t;
}

bool TasteErlaubt(QChar zeichen, const QString& text) {
    // Must come before the control character rule, which would let it pass.
    if (zeichen == QLatin1Char('\r')) return false;
    if (zeichen.unicode() < 0x20 || zeichen.unicode() == 0x7F) return true;
    if (zeichen.isDigit() && zeichen.unicode() < 0x80) return true;
    if (zeichen == QLatin1Char('+') || zeichen == QLatin1Char('-')) return true;
    const QChar komma = DezimalZeichen();
    return zeichen == komma && !text.contains(komma);
}

QChar EingabeZeichen(QChar zeichen) {
    if (zeichen == QLatin1Char('.') || zeichen == QLatin1Char(',')) return DezimalZeichen();
    return zeichen;
}

QString TextFormatieren(const QString& text, int nachKomma, double eingangsWert, bool tausender) {
    double wert = 0;
    if (!ZahlLesen(TausenderEntfernen(text), &wert)) wert = eingangsWert;
    return tausender && nachKomma > 0 ? ZahlMitTausendern(wert, nachKomma)
                                      : ZahlMitNachKomma(wert, nachKomma);
}
