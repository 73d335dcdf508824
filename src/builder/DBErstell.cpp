#include "DBErstell.h"
#include "Speichern.h"

#include "Defs.h"
#include "Tabellenwechsel.h"
#include "Table.h"
#include "XmlQuelle.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QStringView>
#include <QTextStream>
#include <QXmlStreamReader>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <future>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// One value of the record being read.
struct Feldwert {
    bool gesetzt = false;
    bool istText = false;
    double zahl = 0;
    QString text;
};

// Reads "YYYY-MM-DDTHH:MM:SS..." by character positions; anything after the seconds is ignored.
bool ZeitstempelLesen(const QString& s, QString* out) {
    if (s.size() < 19) return false;
    auto teil = [&](int von, int laenge, int* w) {
        bool ok = false;
        const QString t = s.mid(von, laenge);
        for (QChar c : t)
            if (!c.isDigit()) return false;
        *w = t.toInt(&ok);
        return ok;
    };
    int j = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    if (!teil(0, 4, &j) || !teil(5, 2, &mo) || !teil(8, 2, &d) || !teil(11, 2, &h) || !teil(14, 2, &mi) ||
        !teil(17, 2, &se))
        return false;
    const QDate datum(j, mo, d);
    const QTime zeit(h, mi, se);
    if (!datum.isValid() || !zeit.isValid()) return false;
    *out = QStringLiteral("%1-%2-%3 %4:%5:%6")
               .arg(j, 4, 10, QLatin1Char('0'))
               .arg(mo, 2, 10, QLatin1Char('0'))
               .arg(d, 2, 10, QLatin1Char('0'))
               .arg(h, 2, 10, QLatin1Char('0'))
               .arg(mi, 2, 10, QLatin1Char('0'))
               .arg(se, 2, 10, QLatin1Char('0'));
    return true;
}

// Reads a whole ASCII number without allocating: the exports hold millions of them.
template <typename T> bool ZahlLesen(QStringView text, T* wert) {
    text = text.trimmed();
    if (!text.isEmpty() && text.front() == QLatin1Char('+')) text = text.mid(1);
    char puffer[64];
    if (text.isEmpty() || text.size() >= static_cast<qsizetype>(sizeof puffer)) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 127) return false;
        puffer[i] = static_cast<char>(c);
    }
    const char* ende = puffer + text.size();
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = std::from_chars(puffer, ende, *wert, std::chars_format::general);
    else
        r = std::from_chars(puffer, ende, *wert, 10);
    return r.ec == std::errc() && r.ptr == ende;
}

// Numbers, dates and flags never need more of their element's text than this (blanks around
// them included).
constexpr qsizetype kZahlTextGrenze = 1024;

// The characters a field keeps of its element's text: its declared length for texts.
qsizetype FeldGrenze(const DBZuordnung& z) {
    switch (z.typ) {
    case FeldTyp::Text:
        return z.groesse;
    case FeldTyp::LongText:
        return 2000;
    default:
        return kZahlTextGrenze;
    }
}

// The first `n` UTF-16 units of a text, without half of a surrogate pair at the end.
QStringView Vorne(QStringView text, qsizetype n) {
    if (text.size() <= n) return text;
    if (n > 0 && text[n - 1].isHighSurrogate()) --n;
    return text.left(n);
}

// Converts a source text by the entry's type; returns false when the field stays empty.
// Texts are copied into the value's own buffer, which keeps its capacity from record to record,
// and cut to the field's declared length.
bool Umwandeln(QStringView text, const DBZuordnung& z, Feldwert* w) {
    w->istText = false;
    switch (z.typ) {
    case FeldTyp::Integer: {
        int i = 0;
        if (!ZahlLesen(text, &i)) return false;
        w->zahl = i;
        return true;
    }
    case FeldTyp::Float: {
        // "." is the decimal point whatever the locale; exponents are allowed.
        double d = 0;
        if (!ZahlLesen(text, &d) || !std::isfinite(d)) return false;
        w->zahl = d;
        return true;
    }
    case FeldTyp::Timestamp:
        w->istText = true;
        return ZeitstempelLesen(text.toString(), &w->text);
    case FeldTyp::Boolean:
        w->zahl = text.trimmed().compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 ? 1 : 0;
        return true;
    default:
        if (text.isEmpty()) return false;
        w->istText = true;
        w->text.resize(0);
        w->text.append(Vorne(text, FeldGrenze(z)));
        return true;
    }
}

// The text of the current element with the text of any child elements, into `puffer`, at most
// `grenze` characters of it: what no field can take is not kept. The reader stands on the
// element's end afterwards.
void ElementTextLesen(QXmlStreamReader& xml, QString& puffer, qsizetype grenze) {
    puffer.resize(0);
    int tiefe = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            if (puffer.size() < grenze) puffer.append(Vorne(xml.text(), grenze - puffer.size()));
            break;
        case QXmlStreamReader::StartElement:
            ++tiefe;
            break;
        case QXmlStreamReader::EndElement:
            if (tiefe-- == 0) return;
            break;
        default:
            break;
        }
    }
}

// Local name of an element: its qualified name without the namespace prefix.
QStringView LokalerName(QStringView qname) {
    const qsizetype i = qname.indexOf(QLatin1Char(':'));
    return i < 0 ? qname : qname.mid(i + 1);
}

class SqlDatei {
public:
    // ":memory:" builds the table without a file.
    explicit SqlDatei(const QString& pfad) : pfad_(pfad), datei_(pfad != QLatin1String(":memory:")) {
        if (datei_) QFile::remove(pfad);
        const QByteArray p = pfad.toUtf8();
        if (sqlite3_open_v2(p.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            fehler();
        exec("PRAGMA journal_mode=OFF");
        exec("PRAGMA synchronous=OFF");
    }
    ~SqlDatei() {
        if (st_) sqlite3_finalize(st_);
        if (db_) sqlite3_close(db_);
    }
    void exec(const QString& sql) {
        const QByteArray q = sql.toUtf8();
        if (sqlite3_exec(db_, q.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) fehler();
    }
    void vorbereiten(const QString& sql) {
        const QByteArray q = sql.toUtf8();
        if (sqlite3_prepare_v2(db_, q.constData(), -1, &st_, nullptr) != SQLITE_OK) fehler();
    }
    void einfuegen(const std::vector<Feldwert>& werte, const std::vector<FeldTyp>& typen) {
        for (std::size_t i = 0; i < werte.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            const Feldwert& w = werte[i];
            if (!w.gesetzt) {
                sqlite3_bind_null(st_, k);
            } else if (w.istText) {
                sqlite3_bind_text16(st_, k, w.text.utf16(), static_cast<int>(w.text.size() * 2),
                                    SQLITE_STATIC);
            } else if (typen[i] == FeldTyp::Float) {
                sqlite3_bind_double(st_, k, w.zahl);
            } else {
                sqlite3_bind_int64(st_, k, static_cast<sqlite3_int64>(w.zahl));
            }
        }
        if (sqlite3_step(st_) != SQLITE_DONE) fehler();
        sqlite3_reset(st_);
    }
    void schliessen() {
        if (st_) sqlite3_finalize(st_);
        st_ = nullptr;
        if (sqlite3_close(db_) != SQLITE_OK) fehler();
        db_ = nullptr;
        if (!datei_) return;
        // The file is renamed over the old table next: make sure its content is on disk first.
        const int fd = ::open(QFile::encodeName(pfad_).constData(), O_RDONLY | O_CLOEXEC);
        const bool ok = fd >= 0 && ::fsync(fd) == 0;
        const int grund = errno;
        if (fd >= 0) ::close(fd);
        if (!ok)
            throw SelkonError(QStringLiteral("Cannot write table file %1: %2")
                                  .arg(pfad_, QString::fromLocal8Bit(std::strerror(grund))));
    }

private:
    [[noreturn]] void fehler() {
        throw SelkonError(QStringLiteral("Cannot write table file %1: %2")
                              .arg(pfad_, QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : "out of memory")));
    }
    QString pfad_;
    bool datei_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
};

} // namespace

const TabellenDef* TabellenDefSuchen(const QString& stamm) {
    for (const TabellenDef& d : DBZuordnungErstellen())
        if (stamm.compare(QLatin1String(d.stamm), Qt::CaseInsensitive) == 0) return &d;
    return nullptr;
}

QString SpaltenTyp(const DBZuordnung& z) {
    switch (z.typ) {
    case FeldTyp::Integer:
        return QStringLiteral("INTEGER");
    case FeldTyp::Float:
        return QStringLiteral("REAL");
    case FeldTyp::LongText:
        return QStringLiteral("TEXT(2000)");
    case FeldTyp::Timestamp:
        return QStringLiteral("TIMESTAMP");
    case FeldTyp::Boolean:
        return QStringLiteral("BOOLEAN");
    case FeldTyp::Text:
        break;
    }
    return QStringLiteral("TEXT(%1)").arg(z.groesse);
}

namespace {

// Where an export stops being XML: the reader's reason, with the line and column in the file.
[[noreturn]] void XmlFehler(const QString& name, const QXmlStreamReader& xml, const XmlQuelle& quelle) {
    if (const auto f = quelle.ErstesFalschesByte(); f && xml.error() == QXmlStreamReader::NotWellFormedError)
        // The reader notices a wrong byte when it decodes a whole block, before it gets there:
        // the device knows where the byte is.
        throw SelkonError(QStringLiteral("%1, line %2, column %3: %4 (the byte 0x%5 is not UTF-8)")
                              .arg(name, QString::number(f->position.zeile),
                                   QString::number(f->position.spalte), xml.errorString(),
                                   QStringLiteral("%1").arg(f->wert, 2, 16, QLatin1Char('0'))));
    const XmlQuelle::Position p =
        quelle.ImOriginal(xml.characterOffset(), xml.lineNumber(), xml.columnNumber());
    throw SelkonError(QStringLiteral("%1, line %2, column %3: %4")
                          .arg(name, QString::number(p.zeile), QString::number(p.spalte), xml.errorString()));
}

// Reads the records of one export into the open database; returns their number.
int TabelleFuellen(QIODevice& geraet, const QString& name, SqlDatei& db, const TabellenDef& def) {
    const QString stamm = QString::fromLatin1(def.stamm);
    const bool artikel = stamm == QLatin1String("Articles");
    const bool motoren = stamm == QLatin1String("Motors");
    const int n = static_cast<int>(def.liste.size());

    QStringList spalten, platz;
    std::vector<FeldTyp> typen;
    for (const DBZuordnung& z : def.liste) {
        spalten << SqlName(QString::fromLatin1(z.feldname)) + QLatin1Char(' ') + SpaltenTyp(z);
        platz << QStringLiteral("?");
        typen.push_back(z.typ);
    }
    db.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(SqlName(stamm), spalten.join(QStringLiteral(", "))));
    db.vorbereiten(
        QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(SqlName(stamm), platz.join(QLatin1Char(','))));
    db.exec(QStringLiteral("BEGIN"));

    // Element name (upper case) -> the fields it fills (one element may fill several) and how
    // much of its text they can take.
    struct Ziel {
        std::vector<int> felder;
        qsizetype grenze = 0;
    };
    QHash<QString, Ziel> zuordnung;
    for (int i = 0; i < n; ++i) {
        Ziel& z = zuordnung[QString::fromLatin1(def.liste[i].element).toUpper()];
        z.felder.push_back(i);
        z.grenze = std::max(z.grenze, FeldGrenze(def.liste[i]));
    }
    // Records repeat their element sequence: remember the lookup per position (for as many
    // positions as a record of the exports has, not for every element a broken one may hold).
    constexpr std::size_t kVorhersagen = 256;
    std::vector<std::pair<QString, const Ziel*>> vorhersage;
    static const Ziel keins;

    std::vector<Feldwert> werte(n);
    int letzteGruppe = 0; // the last product group read, for the NH3 rule of the articles
    int saetze = 0;
    XmlQuelle quelle(&geraet);
    QXmlStreamReader xml(&quelle);
    // Prefixes are not resolved: only the local names count, and the exports declare no
    // namespace that would change what an element means.
    xml.setNamespaceProcessing(false);
    if (!xml.readNextStartElement()) {
        if (xml.hasError()) XmlFehler(name, xml, quelle);
        throw SelkonError(QStringLiteral("%1: no document element").arg(name));
    }
    bool schema = true;
    QString text, wert;
    while (xml.readNextStartElement()) {
        if (schema) {
            // The first child carries the export's schema, not data.
            schema = false;
            xml.skipCurrentElement();
            continue;
        }
        for (Feldwert& w : werte)
            w.gesetzt = false;
        std::size_t k = 0;
        while (xml.readNextStartElement()) {
            const QStringView element = LokalerName(xml.qualifiedName());
            const Ziel* ziel;
            if (k < vorhersage.size() && vorhersage[k].first == element) {
                ziel = vorhersage[k].second;
            } else {
                auto it = zuordnung.constFind(element.toString().toUpper());
                ziel = it == zuordnung.cend() ? &keins : &it.value();
                if (k < kVorhersagen) {
                    if (k >= vorhersage.size()) vorhersage.resize(k + 1);
                    vorhersage[k] = {element.toString(), ziel};
                }
            }
            ++k;
            if (ziel->felder.empty()) {
                xml.skipCurrentElement();
                continue;
            }
            ElementTextLesen(xml, text, ziel->grenze);
            for (int f : ziel->felder) {
                Feldwert& w = werte[f];
                QStringView v = text;
                if (artikel) {
                    if (f == 2) {
                        bool ok = false;
                        const int g = v.trimmed().toInt(&ok);
                        letzteGruppe = ok ? g : -1;
                    } else if (f == 8) {
                        // Two-stage types carry a stage mark after the last blank.
                        const bool zweistufig =
                            werte[2].gesetzt && (werte[2].zahl == 23 || werte[2].zahl == 26);
                        const qsizetype blank = v.lastIndexOf(QLatin1Char(' '));
                        if (zweistufig && blank >= 0) v = v.left(blank);
                    } else if (f == 17) {
                        if (letzteGruppe == 51 || letzteGruppe == 63) {
                            wert = v.toString() + QStringLiteral(" NH3");
                            v = wert;
                        }
                    } else if (f == 24) {
                        qsizetype a = 0;
                        while (a < v.size() && !v[a].isDigit())
                            ++a;
                        qsizetype e = a;
                        while (e < v.size() && v[e].isDigit())
                            ++e;
                        v = v.mid(a, e - a);
                    }
                } else if (motoren && f == 2) {
                    wert = v.toString();
                    wert.replace(QLatin1Char('S'), QLatin1Char('Y'));
                    v = wert;
                }
                w.gesetzt = Umwandeln(v, def.liste[f], &w);
            }
        }
        if (xml.hasError()) break;
        db.einfuegen(werte, typen);
        ++saetze;
    }
    if (!xml.hasError()) {
        // Anything after the document element must still be well-formed.
        while (!xml.atEnd())
            xml.readNext();
    }
    if (xml.hasError()) XmlFehler(name, xml, quelle);
    db.exec(QStringLiteral("COMMIT"));
    if (def.indexName[0] != '\0') {
        QStringList felder;
        for (const QString& f : QString::fromLatin1(def.indexFelder).split(QLatin1Char(';')))
            felder << SqlName(f);
        db.exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                    .arg(SqlName(QString::fromLatin1(def.indexName)), SqlName(stamm),
                         felder.join(QLatin1Char(','))));
    }
    return saetze;
}

// The text Stand.dat holds for a stamp: the locale's general number format.
QByteArray StempelText(double stempel) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return (l.toString(stempel, 'g', 15) + QLatin1Char('\n')).toLocal8Bit();
}

std::vector<int> NeuAufbauen(const DatenOrdnerSperre& sperre, const Fortschritt& fortschritt,
                             std::optional<double> stempel) {
    const QString& datenVerz = sperre.Ordner();
    const auto& tabellen = DBZuordnungErstellen();
    const int anzahl = static_cast<int>(tabellen.size());
    std::vector<QString> quellen, ziele;
    for (const TabellenDef& def : tabellen) {
        quellen.push_back(DateiSuchen(datenVerz, QString::fromLatin1(def.quelle)));
        ziele.push_back(PfadVerbinden(datenVerz, def.datei()));
    }
    // The capacity export is usually most of the data: the largest export is built on a second
    // thread while this one builds the others in order and keeps reporting progress.
    int groesste = 0;
    for (int i = 1; i < anzahl; ++i)
        if (QFileInfo(quellen[i]).size() > QFileInfo(quellen[groesste]).size()) groesste = i;

    std::vector<QString> temps(anzahl);
    std::vector<int> saetze(anzahl, 0);
    std::exception_ptr fehler;
    int fehlerIndex = anzahl;
    std::future<QString> neben = std::async(std::launch::async, [&, groesste] {
        return DBTabelleBauen(quellen[groesste], ziele[groesste], tabellen[groesste], &saetze[groesste]);
    });
    try {
        for (int i = 0; i < anzahl; ++i) {
            if (fortschritt) fortschritt(i + 1, anzahl, QString::fromLatin1(tabellen[i].quelle));
            if (i == groesste) continue;
            temps[i] = DBTabelleBauen(quellen[i], ziele[i], tabellen[i], &saetze[i]);
        }
    } catch (...) {
        fehler = std::current_exception();
    }
    for (int i = 0; i < anzahl; ++i)
        if (fehler && temps[i].isEmpty() && i != groesste) {
            fehlerIndex = i;
            break;
        }
    while (neben.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
        if (fortschritt) fortschritt(anzahl, anzahl, QString::fromLatin1(tabellen[groesste].quelle));
    try {
        temps[groesste] = neben.get();
    } catch (...) {
        // When both fail, report the one that comes first in build order.
        if (groesste < fehlerIndex) fehler = std::current_exception();
    }
    QStringList namen;
    for (const TabellenDef& def : tabellen)
        namen << def.datei();
    // The data state belongs to the tables: it changes with them, in the same step.
    if (stempel && !fehler) {
        const QString name = QFileInfo(DateiSuchen(datenVerz, QStringLiteral("Stand.dat"))).fileName();
        const QString neu = PfadVerbinden(datenVerz, name) + QStringLiteral(".neu");
        QString grund;
        if (!DateiSpeichern(neu, StempelText(*stempel), &grund))
            fehler = std::make_exception_ptr(SelkonError(grund));
        namen << name;
    }
    if (fehler) {
        for (const QString& n : namen)
            QFile::remove(PfadVerbinden(datenVerz, n) + QStringLiteral(".neu"));
        std::rethrow_exception(fehler);
    }
    // Every table is complete: only now replace the old files, all of them as one step.
    DateienErsetzen(sperre, namen);
    return saetze;
}

} // namespace

int DBTabelleFuellen(QIODevice& quelle, const QString& name, const QString& ziel, const TabellenDef& def) {
    SqlDatei db(ziel);
    const int saetze = TabelleFuellen(quelle, name, db, def);
    db.schliessen();
    return saetze;
}

QString DBTabelleBauen(const QString& quelle, const QString& ziel, const TabellenDef& def, int* saetzeAus) {
    const QString temp = ziel + QStringLiteral(".neu");
    try {
        QFile datei(quelle);
        if (!datei.open(QIODevice::ReadOnly))
            throw SelkonError(
                QStringLiteral("%1: cannot read the file (%2)").arg(quelle, datei.errorString()));
        const int saetze = DBTabelleFuellen(datei, quelle, temp, def);
        if (saetzeAus) *saetzeAus = saetze;
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    return temp;
}

std::vector<int> DBNeuAufbauen(const QString& datenVerz, const Fortschritt& fortschritt,
                               std::optional<double> stempel) {
    const DatenOrdnerSperre sperre(datenVerz);
    WechselVollenden(sperre);
    return NeuAufbauen(sperre, fortschritt, stempel);
}

std::vector<int> DBNeuAufbauenErzwungen(const QString& datenVerz, QString* beiseite) {
    const DatenOrdnerSperre sperre(datenVerz);
    const QString name = WechselBeiseiteVollenden(sperre);
    if (beiseite) *beiseite = name;
    return NeuAufbauen(sperre, {}, QuellStempel(datenVerz));
}

double QuellStempel(const QString& datenVerz) {
    const QFileInfo fi(DateiSuchen(datenVerz, QStringLiteral("selkoncapacitydata.xml")));
    if (!fi.isFile()) return 0;
    const QDateTime t = fi.lastModified().toLocalTime();
    if (!t.isValid()) return 0;
    // Days since 30 December 1899 with the time of day as fraction, in whole milliseconds.
    const qint64 tage = QDate(1899, 12, 30).daysTo(t.date());
    const qint64 ms = t.time().msecsSinceStartOfDay();
    return static_cast<double>(tage) + static_cast<double>(ms) / 86400000.0;
}

double StempelAusText(const QByteArray& inhalt) {
    const qsizetype ende = inhalt.indexOf('\n');
    QString zeile = QString::fromLocal8Bit(ende < 0 ? inhalt : inhalt.left(ende)).trimmed();
    const QLocale l;
    const QString dp = l.decimalPoint();
    if (dp != QLatin1String(".")) {
        const int i = zeile.indexOf(QLatin1Char('.'));
        if (i >= 0) zeile.replace(i, 1, dp);
    }
    if (dp != QLatin1String(",")) {
        const int i = zeile.indexOf(QLatin1Char(','));
        if (i >= 0) zeile.replace(i, 1, dp);
    }
    bool ok = false;
    const double v = l.toDouble(zeile, &ok);
    return ok && std::isfinite(v) ? v : 0;
}

double GespeicherterStempel(const QString& datenVerz) {
    QFile f(DateiSuchen(datenVerz, QStringLiteral("Stand.dat")));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // A stamp is a short line: a longer one is no stamp, and a huge file is not read whole.
    return StempelAusText(f.read(256));
}

void StempelSchreiben(const QString& datenVerz, double stempel) {
    const QString pfad = DateiSuchen(datenVerz, QStringLiteral("Stand.dat"));
    QString fehler;
    if (!DateiSpeichern(pfad, StempelText(stempel), &fehler)) throw SelkonError(fehler);
}

bool DatenstandPruefen(const QString& datenVerz, const Fortschritt& fortschritt) {
    // Only the day of the source counts, while the full stamp is recorded.
    auto aktuell = [&] { return GespeicherterStempel(datenVerz) >= std::trunc(QuellStempel(datenVerz)); };
    TabellenOrdnerPruefen(datenVerz);
    if (aktuell()) return false;
    // An installation the user may only read (a system-wide package) is brought up to date by
    // whoever installed it; a rebuild here would only fail half-way through.
    if (::access(QFile::encodeName(datenVerz).constData(), W_OK) != 0) {
        const QString grund = QString::fromLocal8Bit(std::strerror(errno));
        throw SelkonError(QStringLiteral("The exports in %1 are newer than the tables, but this user may not "
                                         "change the folder (%2). The tables stay as they are. An "
                                         "administrator rebuilds them with: selkon-cli --prog %3 rebuild "
                                         "(or by installing the package again).")
                              .arg(QDir::toNativeSeparators(datenVerz), grund,
                                   QDir::toNativeSeparators(QFileInfo(datenVerz).absolutePath())));
    }
    // Under the folder's lock: a rebuild that another process finished meanwhile is not repeated.
    const DatenOrdnerSperre sperre(datenVerz);
    WechselVollenden(sperre);
    if (aktuell()) return false;
    NeuAufbauen(sperre, fortschritt, QuellStempel(datenVerz));
    return true;
}

int TabellenZeilen(const QString& pfad) {
    if (!QFileInfo(pfad).isFile()) return -1;
    sqlite3* db = nullptr;
    int n = -1;
    if (sqlite3_open_v2(pfad.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        const QString sql =
            QStringLiteral("SELECT count(*) FROM %1").arg(SqlName(QFileInfo(pfad).completeBaseName()));
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return n;
}
