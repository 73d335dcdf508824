// The program folder of a window test: the demo installation's tables and property library copied
// into a temporary folder of the test's own, the globals reset and pointing there, the tables open
// and the property library loaded. Articles are found by kind through Artikelsuche.h.
#pragma once

#include "Artikelsuche.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class TDataModule1;
class TStoff;

class TTestProgramm {
public:
    // With `fluide` the fluid files are copied into the folder's reflibs as well, and the library
    // loads them from there. The library's messages go to `meldung`; none given: qWarning.
    explicit TTestProgramm(bool fluide = false, std::function<void(const QString&)> meldung = {});
    ~TTestProgramm();

    QString pfad() const { return ordner_.path(); }
    TDataModule1* dm() const { return dm_.get(); }
    TStoff* stoff() const { return stoff_.get(); }

    // The first article of `art` in this installation; fails (qFatal) when there is none, as the
    // demo catalogue is then not what the test was written for.
    TTestArtikel Artikel(const TArtikelArt& art) const;

    // Copies the demo's pictures named by `muster` (wildcards) into Pics.
    void BilderKopieren(const QStringList& muster) const;
    // Copies the photo and the drawing of `artikel`, under the names the window looks them up by.
    void BilderKopieren(const TTestArtikel& artikel) const;

private:
    QTemporaryDir ordner_;
    std::unique_ptr<TDataModule1> dm_;
    std::unique_ptr<TStoff> stoff_;
};

// Capacity and power in kW, temperatures in °C for the program's units.
void EinheitenKwCelsius();
