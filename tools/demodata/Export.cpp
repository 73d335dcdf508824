/*
 * Collects the values of one table record and writes the records of a table as an XML export. A
 * Satz keeps plain field values and language texts apart, both under table field names.
 * ExportSchreiben passes each record through Aufloesen, which ties every value to its entry in the
 * mapping list and checks its length. It then writes the elements in list order under the element
 * names found there. Errors are thrown as SelkonError before the target file has been replaced.
 */
#include "Export.h"

#include "DBErstell.h"
#include "Defs.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace demodaten {

// Goes through Ersetzen, so setting a field twice keeps the last value at the first position.
Satz& Satz::Text(const QString& feld, const QString& wert) {
    Ersetzen(feld, wert);
    return *this;
}

Satz& Satz::Zahl(const QString& feld, double wert) {
    // Coefficients must read back bit for bit; 17 significant digits always do, shorter texts are
    // taken when they round-trip (most catalogue values are short decimals).
    for (int stellen = 6; stellen <= 17; ++stellen) {
        // 55.5 already matches at 6 digits, while 1234567 becomes "1.23457e+06" there and is taken
        // at 7.
        const QString t = QString::number(wert, 'g', stellen);
        if (t.toDouble() == wert) return Text(feld, t);
    }
    // Only a NaN gets here, because it never equals itself.
    return Text(feld, QString::number(wert, 'g', 17));
}

Satz& Satz::Ganz(const QString& feld, long long wert) {
    return Text(feld, QString::number(wert));
}

Satz& Satz::Ja(const QString& feld, bool wert) {
    return Text(feld, wert ? QStringLiteral("true") : QStringLiteral("false"));
}

Satz& Satz::Sprachen(const QString& basis, const T10& texte) {
    // Kept unresolved, since the column names depend on the table, which is known only when the
    // export is written.
    sprachen_.push_back({basis, texte});
    return *this;
}

QString Satz::Wert(const QString& feld) const {
    for (const auto& [f, w] : werte_)
        if (f.compare(feld, Qt::CaseInsensitive) == 0) return w;
    // An unset field and a field set to "" look the same to the caller. Language texts are not
    // searched.
    return {};
}

void Satz::Ersetzen(const QString& feld, const QString& wert) {
    for (auto& [f, w] : werte_)
        if (f.compare(feld, Qt::CaseInsensitive) == 0) {
            w = wert;
            return;
        }
    werte_.emplace_back(feld, wert);
}

namespace {

const DBZuordnung* Eintrag(const TabellenDef& def, const QString& feld) {
    for (const DBZuordnung& z : def.liste)
        if (feld.compare(QLatin1String(z.feldname), Qt::CaseInsensitive) == 0) return &z;
    return nullptr;
}

// The field values of one record by field entry, with the language texts resolved.
std::map<const DBZuordnung*, QString> Aufloesen(const TabellenDef& def, const Satz& s) {
    // The key is the address of the entry inside def.liste. ExportSchreiben must therefore walk
    // the same list and not a copy of it.
    std::map<const DBZuordnung*, QString> r;
    for (const auto& [feld, wert] : s.Werte()) {
        const DBZuordnung* z = Eintrag(def, feld);
        if (!z) throw SelkonError(QStringLiteral("%1 has no field %2").arg(def.stamm, feld));
        r[z] = wert;
    }
    // Runs after the plain values, so a language text replaces a plain value of the same field.
    for (const Satz::Sprachwert& sw : s.SprachWerte()) {
        int gefunden = 0;
        for (int i = 0; i < kSprachen; ++i) {
            const QString code = QLatin1String(SprachCodeAn(i));
            const DBZuordnung* z = Eintrag(def, sw.basis + code);
            if (!z) z = Eintrag(def, sw.basis + QLatin1Char('_') + code);
            if (!z && i == kEn) z = Eintrag(def, sw.basis);
            if (!z) continue; // a few families lack a language (no Polish formula sign)
            r[z] = sw.texte[i];
            ++gefunden;
        }
        // One missing language is accepted, but a family without a single column points to a wrong
        // basis.
        if (gefunden == 0)
            throw SelkonError(QStringLiteral("%1 has no language fields %2").arg(def.stamm, sw.basis));
    }
    for (const auto& [z, wert] : r) {
        // A limit of -1 means the field type has no length check.
        const int grenze = z->typ == FeldTyp::Text ? z->groesse : z->typ == FeldTyp::LongText ? 2000 : -1;
        if (grenze >= 0 && wert.size() > grenze)
            throw SelkonError(
                QStringLiteral("%1.%2 longer than %3: %4").arg(def.stamm, z->feldname).arg(grenze).arg(wert));
    }
    return r;
}

} // namespace

void ExportSchreiben(const QString& datei, const TabellenDef& def, const std::vector<Satz>& saetze) {
    // QSaveFile writes to a temporary file. If Aufloesen throws halfway, the file is dropped
    // without commit and the earlier export stays.
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) throw SelkonError(QStringLiteral("Cannot write %1").arg(datei));
    const QString xs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
    const QString stamm = QLatin1String(def.stamm);
    QXmlStreamWriter w(&f);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeStartElement(QString::fromLatin1(def.quelle).section(QLatin1Char('.'), 0, 0) +
                        QStringLiteral("Export"));
    w.writeNamespace(xs, QStringLiteral("xs"));
    // The export's schema node: the builder skips the first child of the document element.
    w.writeStartElement(xs, QStringLiteral("schema"));
    w.writeAttribute(QStringLiteral("id"), stamm);
    w.writeEmptyElement(xs, QStringLiteral("element"));
    // After writeEmptyElement the attribute still belongs to that element. The writeEndElement
    // that follows closes the schema node.
    w.writeAttribute(QStringLiteral("name"), stamm);
    w.writeEndElement();
    for (const Satz& s : saetze) {
        const auto werte = Aufloesen(def, s);
        w.writeStartElement(stamm);
        // Elements in the order of the mapping list; an element that feeds two fields (Size)
        // appears once.
        QStringList geschrieben;
        for (const DBZuordnung& z : def.liste) {
            const auto it = werte.find(&z);
            if (it == werte.end()) continue;
            const QString element = QLatin1String(z.element);
            if (geschrieben.contains(element, Qt::CaseInsensitive)) continue;
            geschrieben << element;
            w.writeTextElement(element, it->second);
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    // commit also reports write errors that happened earlier.
    if (!f.commit()) throw SelkonError(QStringLiteral("Cannot write %1: %2").arg(datei, f.errorString()));
}

} // namespace demodaten
