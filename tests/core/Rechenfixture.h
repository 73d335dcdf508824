// The calculation set-up of the core tests that compute over an installation: the calc fixture
// built into tables in a folder of the suite's own (with records a suite adds), and per test a data
// module over those tables and the property library.
#pragma once

#include "DM.h"
#include "Einheiten.h"
#include "ILKStoffNeu.h"
#include "TestSupport.h"

#include <QLocale>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The property library and the fluid files as the build leaves them; the library's messages go to
// `meldung` (none given: they are dropped).
std::unique_ptr<TStoff> StoffLaden(std::function<void(const QString&)> meldung = {});

// Builds the calc fixture's tables in <dest>/Daten; `ergaenzen` gets the Daten folder to add a
// test's own records to the exports before the tables are built.
void RechenInstallation(const QString& dest, const std::function<void(const QString& daten)>& ergaenzen = {});

// The property library and the fluid files in the program folder `dest`, where selkon-cli looks.
void BibliothekInstallieren(const QString& dest);

// Capacity and power in kW, temperatures in °C.
TEinheiten KwUndCelsius();

// A suite over one installation built in SetUpTestSuite (Bauen); every test gets its own data module
// over the tables (Oeffnen), so cursor positions never carry over from one test to the next.
class RechenTest : public ::testing::Test {
protected:
    static void Bauen(const std::function<void(const QString& daten)>& ergaenzen = {});
    static void TearDownTestSuite();

    // The default locale set to `locale`, the globals reset, the tables open and, with `mitStoff`,
    // the property library loaded with its messages in `meldungen`.
    void TabellenOeffnen(const QLocale& locale = QLocale::c(), bool mitStoff = true);
    // The property library, loaded on first use.
    TStoff& Stoff();
    // Positions article and capacity record; fails the test when either is missing.
    void Auf(int artikel, const QString& kaeltemittel);

    static inline TestFolder* tmp = nullptr;
    std::unique_ptr<TDataModule1> dm;
    std::unique_ptr<TStoff> stoff;
    QStringList meldungen;
};
