/*
 * Holds the process-wide settings and results, puts them back to their starting values, and
 * resolves language numbers and file names. Picture lookups go through DateiSuchen twice, once for
 * the folder and once for the file, so differences in case do not matter on file systems that
 * distinguish it.
 */
#include "Defs.h"

#include "Einheiten.h"
#include "Sprachen.h"
#include "SucheKern.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>

QString ProgVerz;
QString DokVerz;
QString IniVerz;
QString DllVerz;
QString SprachCode = QStringLiteral("De");
int Sprachnummer = 1;
TVorgaben Vorgaben;
TEinheiten Einheiten;
TErgebnisse Ergebnisse;

QString SprachCodeFuerNummer(int nummer) {
    const TSprachDaten* s = SprachDaten(nummer);
    return s ? QString::fromLatin1(s->Code) : QString();
}

// Must be kept in step with the initial values above; it also sets the default number locale back
// to C.
void ResetGlobals() {
    ProgVerz.clear();
    DokVerz.clear();
    IniVerz.clear();
    DllVerz.clear();
    SprachCode = QStringLiteral("De");
    Sprachnummer = 1;
    Vorgaben = TVorgaben{};
    Einheiten.Reset();
    Ergebnisse = TErgebnisse{};
    ZahlenLocaleSetzen(QLocale::c());
}

void ZahlenLocaleSetzen(const QLocale& locale) {
    if (QLocale() != locale) QLocale::setDefault(locale);
}

QLocale SprachLocale(int nummer) {
    const TSprachDaten* s = SprachDaten(nummer);
    // An unknown number falls back to language 1, whereas SprachCodeFuerNummer answers with an
    // empty text.
    if (!s) s = SprachDaten(1);
    return QLocale(s->Sprache, s->Land);
}

QString PfadVerbinden(const QString& folder, const QString& name) {
    // Without this an empty folder would turn a relative name into one at the root, "/name".
    if (folder.isEmpty()) return name;
    if (folder.endsWith(QLatin1Char('/'))) return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString BildDatei(const QString& name) {
    const QString n = name.trimmed();
    // Only a bare file name is accepted, which keeps the lookup inside the picture folder.
    if (n.isEmpty() || n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) ||
        n.contains(QLatin1String("..")))
        return {};
    const QString pfad = DateiSuchen(DateiSuchen(ProgVerz, QStringLiteral("Pics")), n);
    // DateiSuchen returns a path even when nothing was found, and a folder may bear the name,
    // hence the test for a file.
    return QFileInfo(pfad).isFile() ? pfad : QString();
}

QString ErstesBild(const QStringList& namen) {
    for (const QString& n : namen)
        if (const QString pfad = BildDatei(n); !pfad.isEmpty()) return pfad;
    return {};
}

QString DateiSuchen(const QString& folder, const QString& name) {
    const QString exact = PfadVerbinden(folder, name);
    if (QFileInfo::exists(exact)) return exact;
    // Only names of the same length can match without regard to case; of several, the first in
    // the folder's order by name. The folder is read as it comes, without sorting or looking at
    // each entry: a picture folder has thousands.
    QString gefunden;
    QDirIterator it(folder.isEmpty() ? QStringLiteral(".") : folder,
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QString e = it.fileName();
        if (e.size() == name.size() && e.compare(name, Qt::CaseInsensitive) == 0 &&
            (gefunden.isEmpty() || e < gefunden))
            gefunden = e;
    }
    return gefunden.isEmpty() ? exact : PfadVerbinden(folder, gefunden);
}
