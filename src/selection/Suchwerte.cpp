/*
 * Packs the search page's values into the first 256 bytes of a binary record and unpacks them
 * again, with the number reading and writing that the numeric fields share. Both directions use
 * the same offsets and the same box order, so a change to one must be made in the other. Numbers
 * stay texts in the record; decoding replaces the unreadable ones with defaults.
 */
#include "Suchwerte.h"

#include "Defs.h"
#include "WinPaths.h"

#include <QLocale>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {

// A text slot takes 31 bytes, the length byte included: 44 + 31 = 75, 75 + 31 = 106. Moving an
// offset makes existing records unreadable.
constexpr int kModus = 0;
constexpr int kKaeltemittel = 4;
constexpr int kTc = 44;
constexpr int kT0 = 75;
constexpr int kChkq0 = 106;
constexpr int kLeistung = 107;
constexpr int kNull = 138;
constexpr int kVTyp = 139;
constexpr int kKaestchen = 170;
constexpr int kTs = 186;
constexpr int kDtu = 217;
constexpr int kHz60 = 248;
constexpr int kDrehzahl = 252;
constexpr int kSeitenTeil = 256;

// Works on any host byte order and alignment, but checks no bounds: the caller makes sure the
// record is long enough.
qint32 Lesen32(const QByteArray& satz, int offset) {
    return qFromLittleEndian<qint32>(satz.constData() + offset);
}

void Schreiben32(QByteArray& satz, int offset, qint32 wert) {
    qToLittleEndian<qint32>(wert, satz.data() + offset);
}

QString Zahlentext(const QString& text, const char* ersatz) {
    return FeldZahl(text) ? text : QString::fromLatin1(ersatz);
}

} // namespace

const std::array<bool TFamilien::*, 16> kKaestchenReihenfolge = {
    &TFamilien::RBQM,   &TFamilien::RBUQM,  &TFamilien::RBCW,       &TFamilien::RBJ,
    &TFamilien::RBW,    &TFamilien::RBWY,   &TFamilien::verbundtoo, &TFamilien::RBQN,
    &TFamilien::RBUQN,  &TFamilien::RBVQML, &TFamilien::RBVQNL,     &TFamilien::RBVQMR,
    &TFamilien::RBVQNR, &TFamilien::RBJRX,  &TFamilien::rbQNW,      &TFamilien::RB84};

bool FeldZahl(const QString& text, double* wert) {
    return ZahlLesen(TausenderEntfernen(text), wert);
}

QString DezimalText(double wert) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(wert, 'g', 15);
}

QByteArray SuchwerteKodieren(const TSuchwerte& w, QByteArray satz) {
    if (satz.size() < kSuchwerteGroesse) satz.append(QByteArray(kSuchwerteGroesse - satz.size(), '\0'));
    // Clears what longer texts of the previous record left behind, and the unused bytes 249 to
    // 251.
    std::fill(satz.begin(), satz.begin() + kSeitenTeil, '\0');
    Schreiben32(satz, kModus, w.Aggregate ? 1 : 0);
    for (int i = 0; i < 10; ++i)
        Schreiben32(satz, kKaeltemittel + 4 * i, w.Kaeltemittel[i] ? 1 : 0);
    KurzStringSchreiben(satz, kTc, w.Tc);
    KurzStringSchreiben(satz, kT0, w.T0);
    satz[kChkq0] = w.Chkq0 ? 1 : 0;
    KurzStringSchreiben(satz, kLeistung, w.Leistung);
    satz[kNull] = 0;
    KurzStringSchreiben(satz, kVTyp, w.VTyp);
    for (int i = 0; i < 16; ++i)
        satz[kKaestchen + i] = (w.Familien.*kKaestchenReihenfolge[i]) ? 1 : 0;
    KurzStringSchreiben(satz, kTs, w.Ts);
    KurzStringSchreiben(satz, kDtu, w.Dtu);
    satz[kHz60] = w.Hz60 ? 1 : 0;
    Schreiben32(satz, kDrehzahl, w.Drehzahl);
    return satz;
}

TSuchwerte SuchwerteDekodieren(const QByteArray& satz) {
    TSuchwerte w;
    // A record that is too short gives the defaults of TSuchwerte, with empty texts rather than
    // the repaired ones below.
    if (satz.size() < kSeitenTeil) return w;
    // The 32-bit flags count only when exactly 1, the byte flags when not 0.
    w.Aggregate = Lesen32(satz, kModus) == 1;
    for (int i = 0; i < 10; ++i)
        w.Kaeltemittel[i] = Lesen32(satz, kKaeltemittel + 4 * i) == 1;
    w.Tc = Zahlentext(KurzStringLesen(satz, kTc), "45");
    w.T0 = Zahlentext(KurzStringLesen(satz, kT0), "10");
    w.Chkq0 = satz[kChkq0] != 0;
    w.Leistung = Zahlentext(KurzStringLesen(satz, kLeistung), "0");
    w.VTyp = KurzStringLesen(satz, kVTyp);
    for (int i = 0; i < 16; ++i)
        w.Familien.*kKaestchenReihenfolge[i] = satz[kKaestchen + i] != 0;
    w.Ts = Zahlentext(KurzStringLesen(satz, kTs), "20");
    w.Dtu = Zahlentext(KurzStringLesen(satz, kDtu), "0");
    w.Hz60 = satz[kHz60] != 0;
    w.Drehzahl = Lesen32(satz, kDrehzahl);
    return w;
}
