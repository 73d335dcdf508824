/*
 * Keeps the customer letter and the print choices in a settings folder named by the caller. Letter
 * texts are read through BriefDateiLesen, which brings encodings and line ends to one form, and
 * BriefLesen puts them into the letter; BriefSchreiben goes the other way through MemoSchreiben
 * and ZeileSchreiben. The ticked sections and the compact choice are keys of one ini file. Nothing
 * is cached, so each call works on the files as they are at that moment.
 */
#include "KundenDateien.h"
#include "Speichern.h"

#include "Defs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Translation context of the letter files' messages.
class Brief {
    // Gives the class a static tr() with its own context, without making it a QObject.
    Q_DECLARE_TR_FUNCTIONS(Brief)
};

const char* const kZeilenende = "\r\n";

// The check boxes of the sections 1 .. 8.
const char* const kSchluessel[kDatenblattAbschnitte] = {"CheckBox7", "CheckBox1", "CheckBox2", "CheckBox3",
                                                        "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox8"};

// The ticks and the compact choice both take their path from here, so they share one file.
QString Ini(const QString& ordner) {
    return PfadVerbinden(ordner, QStringLiteral("Selkon.ini"));
}

bool Schreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler) {
    return DateiSpeichern(pfad, inhalt, fehler);
}

} // namespace

// The caller can tell three results apart: a text (possibly empty), nothing without a message for
// a missing file, and nothing with a message for a file that was refused or failed.
std::optional<QString> BriefDateiLesen(const QString& pfad, QString* fehler) {
    const QString anzeige = QDir::toNativeSeparators(pfad);
    // Returns std::nullopt so that a failure can be reported and the function left in one
    // statement; `fehler` may be null.
    const auto melden = [&](const QString& text) {
        if (fehler) *fehler = text;
        return std::nullopt;
    };
    // Opened without waiting, so that a pipe in the file's place cannot hold the program here; what
    // the open file is, is then asked of the file itself, not of its name, which may change between.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A missing file is normal, for instance before the first save, and therefore gives no
        // message.
        if (errno == ENOENT) return std::nullopt;
        return melden(Brief::tr("%1 kann nicht gelesen werden: %2. Bitte prüfen Sie die Rechte der Datei.")
                          .arg(anzeige, QString::fromLocal8Bit(std::strerror(errno))));
    }
    // Closes the descriptor on every return below. It is created only after the check above, so it
    // never holds an invalid one.
    struct Schliessen {
        int fd;
        ~Schliessen() { ::close(fd); }
    } schliessen{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return melden(Brief::tr("%1 ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine "
                                "Pipe) und wird nicht gelesen. Bitte löschen oder ersetzen Sie sie.")
                          .arg(anzeige));
    const auto zuGross = [&] {
        return melden(Brief::tr("%1 ist größer als %2 MiB und wird nicht gelesen. Bitte kürzen Sie den Text.")
                          .arg(anzeige)
                          .arg(kBriefDateiGrenze / (1024 * 1024)));
    };
    // Refusing by the reported size first avoids reserving memory for a huge file.
    if (st.st_size > kBriefDateiGrenze) return zuGross();
    // Read to the limit and one byte more: a file that grew since it was looked at is refused too.
    QByteArray inhalt(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
    qsizetype gelesen = 0;
    // A read may deliver less than asked for, so it is repeated until it returns 0. For a file of
    // 100 bytes the buffer has 101: the first read may bring 100, and the next one finds the end.
    while (gelesen < inhalt.size()) {
        const ssize_t n =
            ::read(fd, inhalt.data() + gelesen, static_cast<std::size_t>(inhalt.size() - gelesen));
        // A signal interrupted the read before any data arrived; this is no error and the read is
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            return melden(Brief::tr("%1 kann nicht gelesen werden: %2.")
                              .arg(anzeige, QString::fromLocal8Bit(std::strerror(errno))));
        if (n == 0) break;
        gelesen += n;
        // A full buffer means the file has grown. It is doubled, 101 to 202 bytes, but never
        // beyond the limit plus one; at that size it stays as it is, the loop ends and the check
        // below refuses the file.
        if (gelesen == inhalt.size() && gelesen <= kBriefDateiGrenze)
            inhalt.resize(std::min<qsizetype>(gelesen * 2, kBriefDateiGrenze + 1));
    }
    if (gelesen > kBriefDateiGrenze) return zuGross();
    // The rest of the buffer was never initialised and must not reach the decoder.
    inhalt.truncate(gelesen);
    // Only a byte-order mark names an encoding; everything else is read as UTF-8.
    const auto kodierung = QStringConverter::encodingForData(inhalt);
    QStringDecoder decoder(kodierung.value_or(QStringConverter::Utf8));
    QString text = decoder.decode(inhalt);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // CR LF stands first in the pattern so that the pair becomes one line break and not two.
    text.replace(QRegularExpression(QStringLiteral("\r\n|\r")), QStringLiteral("\n"));
    // The line end of the last line does not start another one.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
}

bool MemoSchreiben(const QString& pfad, const QString& text, QString* fehler) {
    QString inhalt;
    // Splitting an empty text would give one empty line and write a lone CR LF. Otherwise "a\nb"
    // becomes two ended lines, and reading drops the last line end again, so the text comes back
    // unchanged.
    if (!text.isEmpty())
        for (const QString& zeile :
             QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n'))
            inhalt += zeile + QLatin1String(kZeilenende);
    // The byte-order mark is required: BriefDateiLesen takes a file without one for UTF-8.
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return Schreiben(pfad, encoder.encode(inhalt), fehler);
}

bool ZeileSchreiben(const QString& pfad, const QString& text, QString* fehler) {
    // Everything after the first line end is dropped, which keeps the file to one line; an empty
    // text leaves just the CR LF.
    const QString zeile = text.section(QRegularExpression(QStringLiteral("\r\n|\r|\n")), 0, 0);
    return Schreiben(pfad, zeile.toUtf8() + kZeilenende, fehler);
}

QStringList BriefLesen(const QString& ordner, TBrief& brief) {
    QStringList fehler;
    const auto lesen = [&](const char* name) {
        QString grund;
        const auto inhalt = BriefDateiLesen(PfadVerbinden(ordner, QLatin1String(name)), &grund);
        // A missing file leaves `grund` empty, so only real failures enter the list.
        if (!grund.isEmpty()) fehler << grund;
        return inhalt;
    };
    const std::pair<const char*, QString*> memos[] = {{"adr.dat", &brief.absender},
                                                      {"kdr.dat", &brief.empfaenger},
                                                      {"betreff.dat", &brief.betreff},
                                                      {"text.dat", &brief.text}};
    // An existing but empty file does overwrite its part with an empty text; only a file that gave
    // nothing leaves it alone.
    for (const auto& [name, text] : memos)
        if (const auto inhalt = lesen(name)) *text = *inhalt;
    if (const auto zust = lesen("zust.dat")) brief.zustaendig = zust->section(QLatin1Char('\n'), 0, 0);
    return fehler;
}

QStringList BriefSchreiben(const QString& ordner, const TBrief& brief) {
    QStringList fehlgeschlagen;
    // Collects the name and carries on, so the remaining files are still written.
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

// The numbering is shifted: section 1 has CheckBox7, section 2 has CheckBox1 and section 7 has
// CheckBox6. Numbers outside 1 to 8 give an empty string instead of reading past the table.
QString AbschnittSchluessel(int nr) {
    if (nr < 1 || nr > kDatenblattAbschnitte) return {};
    return QLatin1String(kSchluessel[nr - 1]);
}

std::array<bool, kDatenblattAbschnitte> AbschnitteLesen(const QString& ordner) {
    std::array<bool, kDatenblattAbschnitte> a{};
    const QSettings ini(Ini(ordner), QSettings::IniFormat);
    // The default of 1 applies key by key, so a file that holds only some of the keys leaves the
    // other sections ticked.
    for (int nr = 1; nr <= kDatenblattAbschnitte; ++nr)
        a[static_cast<std::size_t>(nr - 1)] =
            ini.value(QStringLiteral("Drucken/") + AbschnittSchluessel(nr), 1).toBool();
    return a;
}

bool AbschnitteSchreiben(const QString& ordner, const std::array<bool, kDatenblattAbschnitte>& abschnitte) {
    // Stored as the numbers 1 and 0, not as "true" and "false", to keep the file's form.
    return IniSpeichern(Ini(ordner), [&](QSettings& ini) {
        for (int nr = 1; nr <= kDatenblattAbschnitte; ++nr)
            ini.setValue(QStringLiteral("Drucken/") + AbschnittSchluessel(nr),
                         abschnitte[static_cast<std::size_t>(nr - 1)] ? 1 : 0);
    });
}

bool KompaktLesen(const QString& ordner) {
    const QSettings ini(Ini(ordner), QSettings::IniFormat);
    return ini.value(QStringLiteral("Drucken/Kompakt"), 0).toBool();
}

bool KompaktSchreiben(const QString& ordner, bool kompakt) {
    QSettings ini(Ini(ordner), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Drucken/Kompakt"), kompakt ? 1 : 0);
    // Writes now instead of in the destructor; otherwise the status below would be asked before
    // the file had been written.
    ini.sync();
    return ini.status() == QSettings::NoError;
}
