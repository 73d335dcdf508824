// The refrigerant-property service: the program's one link to the property library. It holds
// the current refrigerant, converts program units (°C, bar, kJ/kg, kJ/(kg·K)) to the library's
// (K, Pa, J/kg, J/(kg·K)) and back, and reports every failed call through a message sink.
#pragma once

#include <QLibrary>
#include <QString>
#include <functional>
#include <string>
#include <unordered_map>

// Receives the English message of every failed call (a message box in the program, standard
// error on the command line, a recorder in tests).
using TMeldung = std::function<void(const QString&)>;

class TStoff {
public:
    // Loads the library from `bibliothek` when first needed and points it at the fluid folder.
    // When that fails, the sink gets a message naming the library or the fluid folder and why, and
    // the object stays usable: every later call then fails with its own message.
    TStoff(const QString& bibliothek, const QString& fluidOrdner, TMeldung meldung);
    ~TStoff();
    TStoff(const TStoff&) = delete;
    TStoff& operator=(const TStoff&) = delete;

    // The designation of the refrigerant for the following calls ("R134a", "R404A", ...).
    void SetFluid(const QString& bezeichnung);
    QString Fluid() const { return QString::fromLatin1(name_); }

    // Each operation returns its value in program units. A failed call reports its message and
    // returns what its result slot held from the previous call.
    double DewPressure(double t);                 // bar at t °C
    double BubbleTemperature(double p);           // °C at p bar
    double DewTemperature(double p);              // °C at p bar
    double LiquidEnthalpy(double t);              // kJ/kg, saturated liquid at t °C
    double LiquidEnthalpyAtPressure(double p);    // kJ/kg, liquid at the bubble point of p bar
    double VapourEnthalpy(double t, double p);    // kJ/kg
    double VapourVolume(double t, double p);      // m³/kg
    double TemperatureFromPH(double p, double h); // °C
    double VapourEntropy(double t, double p);     // kJ/(kg·K)
    double EnthalpyFromPS(double p, double s);    // kJ/kg, isentropic state

    // Number of failed calls so far (the command line uses it for its exit status).
    int Fehler() const { return fehler_; }
    // Passes a message about a calculation built on the service to the same sink (a search that
    // leaves out a candidate says why there, as for a failed call); not counted as a failed call.
    void Melden(const QString& text) const {
        if (meldung_) meldung_(text);
    }

private:
    struct Funktionen;
    bool laden();
    void melden(const QString& text);

    QString bibliothek_;
    TMeldung meldung_;
    QLibrary lib_;
    Funktionen* f_ = nullptr;
    // The result slots live in the object: a failed call leaves them as they were.
    char* fluid_ = nullptr;
    char name_[256] = {};
    double erg1_ = 0;
    double erg2_ = 0;
    int fehler_ = 0;

    // The answers of calls that succeeded, by export, refrigerant and arguments: a search asks for
    // the same states for candidate after candidate, and each answer depends on nothing else.
    struct Antwort {
        double erg1, erg2;
        bool zwei; // the export fills both slots
    };
    std::unordered_map<std::string, Antwort> gemerkt_;
    template <class Aufruf> bool rufen(char exportNr, double a, double b, bool zwei, Aufruf aufruf);
};
