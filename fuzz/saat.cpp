// Writes the starting corpus of every fuzz target into the folder given: the fixtures' exports
// (each after the byte that picks its table) and RTF files, and small examples of the files and
// texts the other readers take, as the program writes them.
//   fuzz_saat ZIELORDNER
#include "DBErstell.h"
#include "Defs.h"
#include "Rtf.h"
#include "Suchwerte.h"
#include "Tabellenwechsel.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Root of the corpus; main sets it before the first call of Schreiben.
QString ziel;
// Counts across all targets without restarting, so it is also the total printed at the end.
int nummer = 0;

// Writes one seed to ziel/target/saatNNNN; the twelfth seed overall becomes saat0012. An
// incomplete write ends the program with code 1, leaving the earlier seeds in place.
void Schreiben(const char* target, const QByteArray& inhalt) {
    const QString ordner = ziel + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(ordner);
    QFile f(ordner + QStringLiteral("/saat%1").arg(++nummer, 4, 10, QLatin1Char('0')));
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
}

QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_saat ZIELORDNER\n");
        return 2;
    }
    ziel = QString::fromLocal8Bit(argv[1]);
    const QString fixtures = QStringLiteral(SELKON_FIXTURES);

    const auto& tabellen = DBZuordnungErstellen();
    for (const QString& sammlung : QDir(fixtures).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QFileInfo& fi :
             QDir(fixtures + QLatin1Char('/') + sammlung).entryInfoList({QStringLiteral("*.xml")})) {
            // The index goes in front of the export as one byte, and fuzz_export takes that byte
            // modulo the table count to pick the same entry. Changing the order of the tables
            // therefore makes old seeds point to other tables.
            for (std::size_t i = 0; i < tabellen.size(); ++i)
                if (fi.fileName().compare(QLatin1String(tabellen[i].quelle), Qt::CaseInsensitive) == 0)
                    Schreiben("fuzz_export", QByteArray(1, static_cast<char>(i)) + Lesen(fi.filePath()));
        }

    // Covers the operators, brackets, quoting styles and number forms; Doppelt is the calculated
    // field that fuzz_filter adds to its table.
    for (const char* f :
         {"Produktgruppe = 63", "Produktgruppe >= 56 or Produktgruppe < 26",
          "(Produktgruppe <> 63) and ID <= 4 and Produktgruppe > 0", "Bezeichnung1 = 'O''Neil'",
          "not (ID = 1) and Aktiv = True", "Hubvolumen = 1.5E-3 or [Bezeichnung1] <> \"x\"",
          "Doppelt > 4 and Basisartikel <> '0'", "ID = -1"})
        Schreiben("fuzz_filter", f);

    for (const QFileInfo& fi : QDir(fixtures + QStringLiteral("/rtf")).entryInfoList(QDir::Files))
        Schreiben("fuzz_rtf", Lesen(fi.filePath()));
    // The text holds a line break, a tab, a two-byte and a three-byte UTF-8 character, and one
    // beyond U+FFFF, which takes two QChar units.
    Schreiben("fuzz_rtf",
              TextZuRtf(QString::fromUtf8("Zeile 1\r\nZeile 2\t\xC3\xA4\xE6\xBC\xA2\xF0\x9F\x98\x80")));

    TSuchwerte w;
    // The first record has default values only; the second, below, has fields filled in.
    Schreiben("fuzz_suchwerte", SuchwerteKodieren(w));
    w.Aggregate = true;
    w.Kaeltemittel[2] = true;
    w.Tc = QStringLiteral("32");
    // A decimal comma here and a point in Leistung, so both spellings are in the corpus.
    w.T0 = QStringLiteral("-10,5");
    w.Leistung = QStringLiteral("12.5");
    w.VTyp = QStringLiteral("VQM");
    w.Familien.RBVQML = w.Familien.RBJRX = true;
    w.Ts = QStringLiteral("20");
    w.Dtu = QStringLiteral("3");
    w.Hz60 = true;
    w.Drehzahl = 1750;
    // One record serves both readers, as fuzz_suchwerte hands the same bytes to
    // SuchwerteDekodieren and SprachfelderAus.
    Schreiben("fuzz_suchwerte", SprachfelderSetzen(SuchwerteKodieren(w), 2, QStringLiteral("En")));

    for (const char* u : {"0\n0\n0\n", "1\n2\n1\n", "3\r\n1\r\n0\r\n", "2\n0\n1\nmore\n"})
        Schreiben("fuzz_units", u);

    // The first byte picks the locale in fuzz_stand, 1 being de_DE. It stands in a literal of its
    // own because a hex escape would otherwise swallow the digits after it.
    for (const char* s : {"\x01"
                          "45361,5\n",
                          "\x00"
                          "45361.25\nignored\n",
                          "\x02"
                          "4.5e4\r\n",
                          "\x03"
                          "garbage\n"})
        Schreiben("fuzz_stand", QByteArray(s, static_cast<qsizetype>(std::strlen(s + 1) + 1)));

    // Built by the journal's own writer, with plain file names, since fuzz_journal aborts on
    // accepted names that contain a slash or start with a dot.
    Schreiben("fuzz_journal", WechselJournalText({{QStringLiteral("Articles.cds"), true},
                                                  {QStringLiteral("CapacityData.cds"), true},
                                                  {QStringLiteral("Stand.dat"), false}}));
    std::printf("%d seeds in %s\n", nummer, argv[1]);
    return 0;
}
