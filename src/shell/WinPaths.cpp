/*
 * Sets up the per-user folders, fills them with installed files and keeps the language choice in a
 * fixed-size binary record. IniVerzHolen sets the globals DokVerz and IniVerz, which the copying
 * and the language load and save rely on, so it has to run before them. The language goes from
 * search.ini through SuchwerteLesen and SprachfelderAus into Sprachnummer and SprachCode, and back
 * through SprachfelderSetzen and SuchwerteSchreiben. Folder problems come back as messages, failed
 * copies are dropped, and a failed write of the record throws.
 */
#include "WinPaths.h"
#include "Speichern.h"

#include "Defs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>
#include <cerrno>
#include <sys/stat.h>

QString SonderordnerHolen() {
    QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (d.isEmpty()) d = QDir::homePath() + QStringLiteral("/Documents");
    // The size check keeps a bare "/" from being cut down to an empty path.
    while (d.size() > 1 && d.endsWith(QLatin1Char('/')))
        d.chop(1);
    return d;
}

namespace {

// Creates the folder and the folders above it that are missing. Empty when it is there, else the
// message naming the folder and why it cannot be made.
QString OrdnerAnlegen(const QString& pfad) {
    const auto meldung = [&](const QString& ordner, const QString& grund) {
        return QCoreApplication::translate("TFrmMenue", "Der Ordner %1 kann nicht angelegt werden: %2.")
            .arg(QDir::toNativeSeparators(ordner), grund);
    };
    const QFileInfo info(pfad);
    if (info.isDir()) return {};
    // exists() follows links and is false for a dangling one, so isSymLink() is needed to report
    // that case here too.
    if (info.exists() || info.isSymLink())
        return meldung(pfad, QCoreApplication::translate("TFrmMenue", "an seiner Stelle steht eine Datei"));
    const QString oben = info.absolutePath();
    // Parents are made first, because mkdir creates one level only. The recursion ends at the
    // root, whose parent path equals itself.
    if (oben != info.absoluteFilePath())
        if (const QString fehler = OrdnerAnlegen(oben); !fehler.isEmpty()) return fehler;
    // EEXIST counts as success: another process may have made the folder since the check above.
    if (::mkdir(QFile::encodeName(pfad).constData(), 0777) != 0 && errno != EEXIST)
        return meldung(pfad, SystemGrund(errno));
    return {};
}

} // namespace

QStringList IniVerzHolen(const QString& dokVerz) {
    DokVerz = dokVerz;
    while (DokVerz.size() > 1 && DokVerz.endsWith(QLatin1Char('/')))
        DokVerz.chop(1);
    // Both globals are set even if creating the folder fails; the caller then gets two messages,
    // the cause and its consequence.
    IniVerz = PfadVerbinden(DokVerz, QStringLiteral("OstrelSelkon"));
    QStringList fehler;
    if (const QString f = OrdnerAnlegen(IniVerz); !f.isEmpty())
        fehler << f
               << QCoreApplication::translate(
                      "TFrmMenue",
                      "Das Programm arbeitet ohne seinen Einstellungsordner: die Einheiten, die "
                      "Sprache und die Angaben des Datenblatts gelten nur bis zum Ende dieser "
                      "Sitzung. Bitte legen Sie den Ordner an oder geben Sie ihn zum Schreiben frei.");
    return fehler;
}

QString EinstellungsOrdner() {
    // The folder name must stay the same as in IniVerzHolen, or the command line would read other
    // settings than the main program.
    return PfadVerbinden(SonderordnerHolen(), QStringLiteral("OstrelSelkon"));
}

const QStringList& FluidDateien() {
    static const QStringList namen = {"R11",   "R12",   "R13",   "R13B1", "R22",   "R23",   "R113",  "R114",
                                      "R125",  "R134a", "R152A", "R290",  "R404A", "R407A", "R407B", "R407C",
                                      "R410A", "R502",  "R503",  "R507",  "R600",  "R600A", "R717",  "R718",
                                      "R723",  "R1270", "RE170", "R14",   "R227",  "R744"};
    return namen;
}

namespace {

// Whether the file `nach` holds the bytes of `von` already (the small installed files only).
bool Gleich(const QString& von, const QString& nach) {
    const QFileInfo a(von), b(nach);
    // Comparing sizes first avoids reading files that must differ. Above 1 << 20 = 1048576 bytes
    // the answer is false, so such a file is copied again.
    if (!b.isFile() || a.size() != b.size() || a.size() > (1 << 20)) return false;
    QFile fa(von), fb(nach);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.readAll() == fb.readAll();
}

// Copies `von` over `nach`; a copy that holds the same bytes is left as it is (each start would
// otherwise write every fluid file again).
bool KopierenUeber(const QString& von, const QString& nach) {
    if (!QFileInfo(von).isFile()) return false;
    if (Gleich(von, nach)) {
        // Permissions are renewed even without a copy, so that an identical but read-only file can
        // be replaced later.
        QFile(nach).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                   QFile::ReadOther);
        return true;
    }
    // QFile::copy does not overwrite an existing target, so the old file has to go first.
    QFile::remove(nach);
    if (!QFile::copy(von, nach)) return false;
    // Copies of read-only installation files must stay replaceable at the next start.
    QFile(nach).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

} // namespace

void WichtigeDateienKopieren() {
    // The library copy in the settings folder is never replaced: a user may have put another
    // version there on purpose.
    const QString lib = DateiSuchen(DllVerz, QStringLiteral("aserep32.so"));
    if (!QFileInfo::exists(lib))
        KopierenUeber(DateiSuchen(ProgVerz, QStringLiteral("ASEREP32.so")),
                      PfadVerbinden(DllVerz, QStringLiteral("aserep32.so")));

    const QString ziel = DateiSuchen(IniVerz, QStringLiteral("Reflibs"));
    // QFile::copy creates no folders, so the target must exist before the loop.
    QDir().mkpath(ziel);
    const QString quelle = DateiSuchen(ProgVerz, QStringLiteral("reflibs"));
    for (const QString& n : FluidDateien()) {
        const QString datei = n + QStringLiteral(".ref");
        // A fluid file the installation lacks is skipped; one changed by the user is overwritten
        // with the installed one.
        KopierenUeber(DateiSuchen(quelle, datei), PfadVerbinden(ziel, datei));
    }

    // The uninstall placeholder goes to the documents folder, whatever its extension.
    const QStringList deinst = QDir(ProgVerz).entryList({QStringLiteral("SelkonDeinst*")}, QDir::Files);
    for (const QString& d : deinst)
        KopierenUeber(PfadVerbinden(ProgVerz, d), PfadVerbinden(DokVerz, d));
}

std::optional<QByteArray> SuchwerteLesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // Reads one record at most; anything after it in a longer file is ignored.
    const QByteArray b = f.read(kSuchwerteGroesse);
    if (b.size() < kSuchwerteGroesse) return std::nullopt;
    return b;
}

void SuchwerteSchreiben(const QString& pfad, const QByteArray& satz) {
    QByteArray b = satz.left(kSuchwerteGroesse);
    // Pads a short record with zeros: 300 bytes given get 24 more.
    b.append(QByteArray(kSuchwerteGroesse - b.size(), '\0'));
    QString fehler;
    if (!DateiSpeichern(pfad, b, &fehler)) throw SelkonError(fehler);
}

QString KurzStringLesen(const QByteArray& satz, int offset) {
    // A field takes 31 bytes, the length byte and 30 characters; at offset 292 the record needs at
    // least 323.
    if (satz.size() < offset + 31) return {};
    // Without the unsigned cast a length byte of 200 would become -56 where char is signed; this
    // way it is capped at 30.
    const int n = std::min(30, static_cast<int>(static_cast<unsigned char>(satz[offset])));
    return QString::fromLatin1(satz.constData() + offset + 1, n);
}

// The caller must pass a record with at least offset + 31 bytes, as no length is checked here.
void KurzStringSchreiben(QByteArray& satz, int offset, const QString& text) {
    const QByteArray t = text.toLatin1().left(30);
    satz[offset] = static_cast<char>(t.size());
    // The unused rest is zeroed so that no characters of a longer earlier text remain.
    for (int i = 0; i < 30; ++i)
        satz[offset + 1 + i] = i < t.size() ? t[i] : '\0';
}

Sprachfelder SprachfelderAus(const QByteArray& satz) {
    Sprachfelder s;
    if (satz.size() < kSuchwerteGroesse) return s;
    s.nummer = qFromLittleEndian<qint32>(satz.constData() + 288);
    const QString c256 = KurzStringLesen(satz, 256).left(2);
    s.code = KurzStringLesen(satz, 292).left(2);
    // The field at 256 only decides whether a language was stored; the code itself comes from 292.
    if (c256.isEmpty()) s.code = QStringLiteral("De");
    return s;
}

QByteArray SprachfelderSetzen(QByteArray satz, int nummer, const QString& code) {
    // A record that is too short is replaced by zeros as a whole, its bytes are not carried over.
    if (satz.size() < kSuchwerteGroesse) satz = QByteArray(kSuchwerteGroesse, '\0');
    satz.truncate(kSuchwerteGroesse);
    KurzStringSchreiben(satz, 256, code);
    // The string at 256 ends at 286, so this byte fills the gap before the number at 288..291.
    satz[287] = '\0';
    qToLittleEndian<qint32>(nummer, satz.data() + 288);
    KurzStringSchreiben(satz, 292, code);
    satz[323] = '\0';
    return satz;
}

Sprachfelder GespeicherteSprache(const QString& iniVerz) {
    Sprachfelder s;
    s.code = QStringLiteral("De");
    if (const auto satz = SuchwerteLesen(PfadVerbinden(iniVerz, QStringLiteral("search.ini"))))
        s = SprachfelderAus(*satz);
    // Covers a missing file as well as a stored number of 0.
    if (s.nummer == 0) s.nummer = 1;
    return s;
}

void SpracheLaden() {
    const Sprachfelder s = GespeicherteSprache(IniVerz);
    Sprachnummer = s.nummer;
    SprachCode = s.code;
}

void SpracheSpeichern() {
    const QString pfad = PfadVerbinden(IniVerz, QStringLiteral("search.ini"));
    // Reading the current record first preserves the search page's bytes 0..255; without a
    // readable one they start as zeros.
    const QByteArray satz = SuchwerteLesen(pfad).value_or(QByteArray(kSuchwerteGroesse, '\0'));
    SuchwerteSchreiben(pfad, SprachfelderSetzen(satz, Sprachnummer, SprachCode));
}
