// rebuild and dump: the product tables from the command line.
#include "Cli.h"

#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"

#include <QDir>
#include <QRegularExpression>

namespace {

QString DatenOrdner() {
    return DateiSuchen(ProgVerz, QStringLiteral("Daten"));
}

// One value as dump shows it: numbers in the C locale, texts with tabs and line breaks escaped
// so that one record stays one line.
QString DumpText(const QVariant& v, FeldTyp typ) {
    // A value that is not valid becomes an empty column, which looks the same in the output as an
    // empty text.
    if (!v.isValid()) return {};
    switch (typ) {
    case FeldTyp::Float:
        // The shortest digits that read back as the same double: 0.1 prints as 0.1, without
        // rounding noise and without loss.
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case FeldTyp::Boolean:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FeldTyp::Integer:
        return QString::number(v.toInt());
    default: {
        QString s = v.toString();
        // The backslash has to be replaced first. If it came after the tab, the backslash of a
        // freshly written \t would be doubled, and a real tab could no longer be told from a
        // backslash followed by a t.
        s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        s.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
        s.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
        s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        return s;
    }
    }
}

} // namespace

int VerbRebuild(const CliArgs& a) {
    const QString daten = DatenOrdner();
    if (!QDir(daten).exists()) throw SelkonError(QStringLiteral("no data folder %1").arg(daten));
    bool neu = true;
    // With --force, neu stays true, so the "up to date" note can only appear when
    // DatenstandPruefen returned false.
    if (a.flag(QStringLiteral("force"))) {
        QString beiseite;
        DBNeuAufbauenErzwungen(daten, &beiseite);
        if (!beiseite.isEmpty())
            Fehlerausgabe(
                QStringLiteral("The damaged journal is kept as %1.").arg(QDir::toNativeSeparators(beiseite)));
    } else {
        neu = DatenstandPruefen(daten);
    }
    if (!neu) Fehlerausgabe(QStringLiteral("The tables are up to date; nothing was rebuilt."));
    // The list is printed whether or not anything was rebuilt: one line per table definition, with
    // its file name and its row count.
    for (const TabellenDef& def : DBZuordnungErstellen())
        Ausgabe(
            QStringLiteral("%1 %2").arg(def.datei()).arg(TabellenZeilen(PfadVerbinden(daten, def.datei()))));
    return 0;
}

int VerbDump(const CliArgs& a) {
    if (a.positional().size() != 1)
        throw SelkonError(QStringLiteral("dump needs one table name, e.g. TBArtikel"));
    TDataModule1 dm(ProgVerz);
    // The name is looked up before any table is opened, so a mistyped one ends the command early.
    TTable* t = dm.Tabelle(a.positional().first());
    if (!t) throw SelkonError(QStringLiteral("unknown table object %1").arg(a.positional().first()));
    dm.StartTabellenOeffnen();
    dm.Oeffnen(*t);
    // Semicolon and comma both separate the order's fields and empty parts are dropped: "A;B,,C"
    // gives A, B and C. Order and filter are both set before First() starts the walk.
    if (const auto o = a.option(QStringLiteral("order")))
        t->SetOrder(o->split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts));
    if (const auto f = a.option(QStringLiteral("filter"))) t->SetFilter(*f);

    QStringList kopf;
    for (const FeldDef& f : t->Felder())
        kopf << f.name;
    Ausgabe(kopf.join(QLatin1Char('\t')));
    // Header and rows both go through Felder() in the same sequence, which keeps each value under
    // its own field name.
    for (t->First(); !t->Eof(); t->Next()) {
        QStringList zeile;
        for (const FeldDef& f : t->Felder())
            zeile << DumpText(t->Value(f.name), f.typ);
        Ausgabe(zeile.join(QLatin1Char('\t')));
    }
    return 0;
}
