#include "KundenDateien.h"
#include "Speichern.h"

#include "Defs.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const char* const kZeilenende = "\r\n";

// The check boxes of the sections 1 .. 8.
const char* const kSchluessel[kDatenblattAbschnitte] = {"CheckBox7", "CheckBox1", "CheckBox2", "CheckBox3",
                                                        "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox8"};

QString Ini(const QString& ordner) {
    return PfadVerbinden(ordner, QStringLiteral("Selkon.ini"));
}

bool Schreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler) {
    return DateiSpeichern(pfad, inhalt, fehler);
}

} // namespace

std::optional<QString> BriefDateiLesen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray inhalt = datei.readAll();
    // Only a byte-order mark names an encoding; everything else is read as UTF-8.
    const auto kodierung = QStringConverter::encodingForData(inhalt);
    QStringDecoder decoder(kodierung.value_or(QStringConverter::Utf8));
    QString text = decoder.decode(inhalt);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QRegularExpression(QStringLiteral("\r\n|\r")), QStringLiteral("\n"));
    // The line end of the last line does not start another one.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
}

bool MemoSchreiben(const QString& pfad, const QString& text, QString* fehler) {
    QString inhalt;
    if (!text.isEmpty())
        for (const QString& zeile :
             QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n'))
            inhalt += zeile + QLatin1String(kZeilenende);
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return Schreiben(pfad, encoder.encode(inhalt), fehler);
}

bool ZeileSchreiben(const QString& pfad, const QString& text, QString* fehler) {
    const QString zeile = text.section(QRegularExpression(QStringLiteral("\r\n|\r|\n")), 0, 0);
    return Schreiben(pfad, zeile.toUtf8() + kZeilenende, fehler);
}

void BriefLesen(const QString& ordner, TBrief& brief) {
    const std::pair<const char*, QString*> memos[] = {{"adr.dat", &brief.absender},
                                                      {"kdr.dat", &brief.empfaenger},
                                                      {"betreff.dat", &brief.betreff},
                                                      {"text.dat", &brief.text}};
    for (const auto& [name, text] : memos)
        if (const auto inhalt = BriefDateiLesen(PfadVerbinden(ordner, QLatin1String(name)))) *text = *inhalt;
    if (const auto zust = BriefDateiLesen(PfadVerbinden(ordner, QStringLiteral("zust.dat"))))
        brief.zustaendig = zust->section(QLatin1Char('\n'), 0, 0);
}

QStringList BriefSchreiben(const QString& ordner, const TBrief& brief) {
    QStringList fehlgeschlagen;
    const auto pruefen = [&](const char* name, bool ok) {
        if (!ok) fehlgeschlagen << QLatin1String(name);
    };
    const auto memo = [&](const char* name, const QString& text) {
        pruefen(name, MemoSchreiben(PfadVerbinden(ordner, QLatin1String(name)), text));
    };
    memo("kdr.dat", brief.empfaenger);
    memo("adr.dat", brief.absender);
    memo("betreff.dat", brief.betreff);
    memo("text.dat", brief.text);
    pruefen("datum.dat", ZeileSchreiben(PfadVerbinden(ordner, QStringLiteral("datum.dat")), brief.datum));
    pruefen("zust.dat", ZeileSchreiben(PfadVerbinden(ordner, QStringLiteral("zust.dat")), brief.zustaendig));
    return fehlgeschlagen;
}

QString AbschnittSchluessel(int nr) {
    if (nr < 1 || nr > kDatenblattAbschnitte) return {};
    return QLatin1String(kSchluessel[nr - 1]);
}

std::array<bool, kDatenblattAbschnitte> AbschnitteLesen(const QString& ordner) {
    std::array<bool, kDatenblattAbschnitte> a{};
    const QSettings ini(Ini(ordner), QSettings::IniFormat);
    for (int nr = 1; nr <= kDatenblattAbschnitte; ++nr)
        a[static_cast<std::size_t>(nr - 1)] =
            ini.value(QStringLiteral("Drucken/") + AbschnittSchluessel(nr), 1).toBool();
    return a;
}

bool AbschnitteSchreiben(const QString& ordner, const std::array<bool, kDatenblattAbschnitte>& abschnitte) {
    return IniSpeichern(Ini(ordner), [&](QSettings& ini) {
        for (int nr = 1; nr <= kDatenblattAbschnitte; ++nr)
            ini.setValue(QStringLiteral("Drucken/") + AbschnittSchluessel(nr),
                         abschnitte[static_cast<std::size_t>(nr - 1)] ? 1 : 0);
    });
}
