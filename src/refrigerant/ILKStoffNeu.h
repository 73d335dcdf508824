// The refrigerant-property service: the program's one link to the property library. It holds
// the current refrigerant, converts program units (°C, bar, kJ/kg, kJ/(kg·K)) to the library's
// (K, Pa, J/kg, J/(kg·K)) and back, and reports every failed call through a message sink.
#pragma once

#include <QLibrary>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

// Receives the message of every failed call, in the user's language (a message box in the program,
// standard error on the command line, a recorder in tests).
using TMeldung = std::function<void(const QString&)>;

// One failed call: which state was asked for, of which refrigerant, and why the library refused it.
struct TStoffFehler {
    enum class Zustand {
        Taupunkt,     // dew point at a temperature (DewPressure) or a pressure (DewTemperature)
        Siedepunkt,   // bubble point at a pressure
        Fluessigkeit, // saturated liquid at a temperature
        Dampf,        // vapour at a temperature and pressure
        DampfPH,      // vapour or wet state at a pressure and enthalpy
        DampfPS,      // vapour at a pressure and entropy
    };
    QString Fluid;
    Zustand Art = Zustand::Taupunkt;
    std::optional<double> T, p, h, s; // the inputs in program units (°C, bar, kJ/kg, kJ/(kg·K))
    int Status = 0;                   // the library's status (its low byte); 0: library not there
    // Where the refrigerant's saturation line ends (°C, bar), when the library could tell.
    std::optional<double> Tkrit, pkrit, Tmin;
};

// The message of a failure: the refrigerant, the state and the reason, in the user's language, e.g.
// "R404A: liquid at 95.0 °C lies above the critical temperature 72.1 °C". Temperatures are written
// by `temperatur` (°C in, text with unit out); without one, in °C with one decimal.
QString StoffFehlerText(const TStoffFehler& f, const std::function<QString(double)>& temperatur = {});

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
    // The last failed call.
    const std::optional<TStoffFehler>& LetzterFehler() const { return letzter_; }
    // Passes a message about a calculation built on the service to the same sink (a search that
    // leaves out a candidate says why there, as for a failed call); not counted as a failed call.
    void Melden(const QString& text) const {
        if (meldung_) meldung_(text);
    }

private:
    friend class TStoffSammlung;
    struct Funktionen;
    bool laden();
    void melden(const QString& text);
    void melden(TStoffFehler fehler, int status);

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
    std::optional<TStoffFehler> letzter_;
    // While a TStoffSammlung is open, failures are kept rather than reported (its first one).
    int sammeln_ = 0;
    std::optional<TStoffFehler> erster_;

    // The answers of calls that succeeded, by export, refrigerant and arguments: a search asks for
    // the same states for candidate after candidate, and each answer depends on nothing else.
    struct Antwort {
        double erg1, erg2;
        bool zwei; // the export fills both slots
    };
    std::unordered_map<std::string, Antwort> gemerkt_;
    // Status of the last library call (its low byte); 0 when the library or the export is missing.
    int status_ = 0;
    template <class Aufruf> bool rufen(char exportNr, double a, double b, bool zwei, Aufruf aufruf);
};

// A calculation that makes many calls reports one message: while this lives, the service keeps its
// failures instead of passing each to its sink, and the caller words one message from the first
// (with what it was computing). Failures still count in Fehler().
class TStoffSammlung {
public:
    explicit TStoffSammlung(TStoff& stoff);
    ~TStoffSammlung();
    TStoffSammlung(const TStoffSammlung&) = delete;
    TStoffSammlung& operator=(const TStoffSammlung&) = delete;
    // The first failure since this began, if any.
    const std::optional<TStoffFehler>& Erster() const { return stoff_.erster_; }

private:
    TStoff& stoff_;
    std::optional<TStoffFehler> vorher_; // an enclosing collection's first failure
};
