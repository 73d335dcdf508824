/*
 * Prepares what a calculation test needs: tables built from the calc fixture once per suite, then
 * a data module and, on demand, the property library per test. `Bauen` has to run before
 * `TabellenOeffnen`, which takes its folder from `tmp`, and `Auf` needs the tables open.
 */
#include "Rechenfixture.h"

#include "DBErstell.h"
#include "Defs.h"

#include <QFile>

std::unique_ptr<TStoff> StoffLaden(std::function<void(const QString&)> meldung) {
    // Calling an empty `std::function` throws, so a missing receiver is replaced by one that does
    // nothing.
    if (!meldung) meldung = [](const QString&) {};
    return std::make_unique<TStoff>(QStringLiteral(SELKON_DIR "/ASEREP32.so"), QStringLiteral(SELKON_FLUIDS),
                                    std::move(meldung));
}

void RechenInstallation(const QString& dest, const std::function<void(const QString& daten)>& ergaenzen) {
    const QString daten = dest + "/Daten";
    CopyFixture("calc", daten);
    // Between copying and building: records added later would not be in the tables.
    if (ergaenzen) ergaenzen(daten);
    DBNeuAufbauen(daten);
}

void BibliothekInstallieren(const QString& dest) {
    QFile::copy(QStringLiteral(SELKON_DIR "/ASEREP32.so"), dest + "/ASEREP32.so");
    // The library is copied but the fluid files are only linked, so they must stay in place while
    // `dest` is in use.
    QFile::link(QStringLiteral(SELKON_FLUIDS), dest + "/reflibs");
}

TEinheiten KwUndCelsius() {
    TEinheiten e;
    e.SelectCapacity(0);
    e.SelectPower(0);
    e.SelectTemperature(0);
    e.Commit();
    return e;
}

void RechenTest::Bauen(const std::function<void(const QString& daten)>& ergaenzen) {
    tmp = new TestFolder;
    RechenInstallation(tmp->path(), ergaenzen);
}

void RechenTest::TearDownTestSuite() {
    delete tmp;
    tmp = nullptr;
}

void RechenTest::TabellenOeffnen(const QLocale& locale, bool mitStoff) {
    ResetGlobals(); // puts the number locale back to C: the test's own comes after
    QLocale::setDefault(locale);
    dm = std::make_unique<TDataModule1>(tmp->path());
    dm->StartTabellenOeffnen();
    if (mitStoff) Stoff();
}

TStoff& RechenTest::Stoff() {
    if (!stoff) stoff = StoffLaden([this](const QString& m) { meldungen << m; });
    return *stoff;
}

// The assertions leave only this method; a calling test goes on unless it checks for the failure
// itself.
void RechenTest::Auf(int artikel, const QString& kaeltemittel) {
    dm->LeistungSuchen(kaeltemittel, artikel);
    ASSERT_EQ(dm->TBArtikel.AsInteger("ID"), artikel);
    ASSERT_EQ(dm->TBKMittelS.AsString("Ashrae").toUpper(), kaeltemittel.toUpper());
}
