/*
 * Builds a private copy of the demo installation for a window test and runs the program's data
 * module and property library on it. The constructor works in a fixed order: copy the files, set
 * ProgVerz, open the tables, load the library. Articles are then looked up in the open tables and
 * pictures added to the copy, until the destructor releases both objects.
 */
#include "TestProgramm.h"

#include "Beschreibung.h"
#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "ILKStoffNeu.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

namespace {

const QString kDemo = QStringLiteral(SELKON_DIR);

// Takes only files directly in `von`. QFile::copy does not overwrite, so a name already present in
// `nach` keeps its file.
void Kopieren(const QString& von, const QString& nach, const QStringList& muster) {
    QDir().mkpath(nach);
    for (const QString& f : QDir(von).entryList(muster, QDir::Files))
        QFile::copy(von + "/" + f, nach + "/" + f);
}

} // namespace

TTestProgramm::TTestProgramm(bool fluide, std::function<void(const QString&)> meldung) {
    if (!QFile::exists(kDemo + "/Daten/Stand.dat")) qFatal("the demo installation is not built");
    if (!ordner_.isValid()) qFatal("no temporary folder");
    ResetGlobals();
    const QString prog = ordner_.path();
    // Only the built tables: without the exports the data-state check has nothing to rebuild.
    Kopieren(kDemo + "/Daten", prog + "/Daten", {"*.cds", "Stand.dat"});
    QFile::copy(kDemo + "/ASEREP32.so", prog + "/ASEREP32.so");
    QString fluidOrdner = QStringLiteral(SELKON_FLUIDS);
    // Without the copy the library reads the fluid files straight from SELKON_FLUIDS.
    if (fluide) {
        Kopieren(fluidOrdner, prog + "/reflibs", {"*.ref"});
        fluidOrdner = prog + "/reflibs";
    }
    ProgVerz = prog;
    dm_ = std::make_unique<TDataModule1>(prog);
    dm_->StartTabellenOeffnen();
    if (!meldung) meldung = [](const QString& m) { qWarning("%s", qPrintable(m)); };
    stoff_ = std::make_unique<TStoff>(prog + "/ASEREP32.so", fluidOrdner, std::move(meldung));
}

TTestProgramm::~TTestProgramm() {
    // Both go before ordner_, whose destructor deletes the folder their files lie in.
    stoff_.reset();
    dm_.reset();
}

TTestArtikel TTestProgramm::Artikel(const TArtikelArt& art) const {
    const TTestArtikel a = ArtikelFinden(*dm_, art);
    if (!a) qFatal("the demo catalogue has no article of the kind the test needs");
    return a;
}

void TTestProgramm::BilderKopieren(const QStringList& muster) const {
    Kopieren(kDemo + "/Pics", pfad() + "/Pics", muster);
}

void TTestProgramm::BilderKopieren(const TTestArtikel& artikel) const {
    BilderKopieren(QStringList{BildName(artikel.bild), BildName(artikel.zeichnung)});
}

void EinheitenKwCelsius() {
    Einheiten.SelectCapacity(0);
    Einheiten.SelectPower(0);
    Einheiten.SelectTemperature(0);
    Einheiten.Commit();
}
