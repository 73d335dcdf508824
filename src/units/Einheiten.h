// Units of measure. Every calculation works in kW, °C and K; only what the user sees and types is in
// the chosen display units. The choice is kept in units.dat of the settings folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// Fixed conversions. The rounded factors are kept as they are, not replaced by exact SI factors,
// so that displayed values stay the same as the program has always shown them.
constexpr double CelsiusToFahrenheit(double x) {
    return x * 9 / 5 + 32;
}
constexpr double FahrenheitToCelsius(double x) {
    return (x - 32) * 5 / 9;
}
constexpr double KelvinToRankine(double x) {
    return x * 9 / 5;
}
constexpr double RankineToKelvin(double x) {
    return x * 5 / 9;
}
constexpr double BtuhToKW(double x) {
    return x / 3413;
}
constexpr double KWToBtuh(double x) {
    return x * 3413;
}
constexpr double TonToKW(double x) {
    return x / 0.2846;
}
constexpr double KWToTon(double x) {
    return x * 0.2846;
}
constexpr double KcalhToKW(double x) {
    return x / 859.85;
}
constexpr double KWToKcalh(double x) {
    return x * 859.85;
}
constexpr double HPToKW(double x) {
    return x / 1.3411;
}
constexpr double KWToHP(double x) {
    return x * 1.3411;
}
constexpr double PSToKW(double x) {
    return x / 1.36;
}
constexpr double KWToPS(double x) {
    return x * 1.36;
}

// The unit choice: what the radio buttons of the units dialog hold, plus the committed copy that
// stays as it was while the dialog is open. Indices:
//   capacity    0 kW, 1 Btu/h, 2 ton, 3 kcal/h
//   power       0 kW, 1 HP, 2 PS
//   temperature 0 °C with K differences, 1 °F with R differences
// Until a unit of a group is selected its index is 0 and its text empty ("nothing selected").
class TEinheiten {
public:
    static constexpr int kCapacityCount = 4;
    static constexpr int kPowerCount = 3;
    static constexpr int kTemperatureCount = 2;

    // Back to the start state: indices 0, nothing selected, texts empty, committed 0.
    void Reset();

    // As a click on the radio button: sets index and unit text. An index without a button
    // selects nothing and changes nothing.
    void SelectCapacity(int index);
    void SelectPower(int index);
    void SelectTemperature(int index);

    int CapacityIndex() const { return capacity_.index; }
    int PowerIndex() const { return power_.index; }
    int TemperatureIndex() const { return temperature_.index; }
    bool CapacitySelected() const { return capacity_.selected; }
    bool PowerSelected() const { return power_.selected; }
    bool TemperatureSelected() const { return temperature_.selected; }
    // "kW", "Btu/h", "ton", "kcal/h" / "kW", "HP", "PS" / "°C  -  K", "°F  -  R"; empty until selected
    const QString& CapacityText() const { return capacity_.text; }
    const QString& PowerText() const { return power_.text; }
    const QString& TemperatureText() const { return temperature_.text; }

    // The committed copy: what the windows showed before the dialog opened.
    void Commit();
    int CommittedCapacityIndex() const { return committedCapacity_; }
    int CommittedPowerIndex() const { return committedPower_; }
    int CommittedTemperatureIndex() const { return committedTemperature_; }

    // Conversions by the current indices; an unknown index gives 0.
    double CapacityFromKW(double kw) const;
    double CapacityToKW(double value) const;
    double PowerFromKW(double kw) const;
    double PowerToKW(double value) const;
    double TemperatureFromCelsius(double celsius) const;
    double TemperatureToCelsius(double value) const;
    double TempDiffFromKelvin(double kelvin) const;
    double TempDiffToKelvin(double value) const;
    // "[°C]", "[°F]", or "" for an unknown index
    QString TemperatureUnitText() const;

    // New text of a unit label by its tag: 3 capacity unit, 4 power unit, 5 temperature ("°C"/"°F"),
    // 6 temperature difference ("K"/"R"). Other tags keep their text: nullopt.
    std::optional<QString> LabelText(int tag) const;

    // At start: reset, then select the units stored in folder/units.dat and commit. A missing or
    // unreadable file (not three integers) leaves nothing selected and is not touched.
    void Laden(const QString& folder);
    // Writes the three current indices to folder/units.dat (creating the folder); SelkonError when
    // the file cannot be written.
    void Speichern(const QString& folder) const;
    // OK of the units dialog: commit, then save; SelkonError when saving fails (the units hold for
    // this session all the same).
    void Uebernehmen(const QString& folder);
    // Cancel of the units dialog: a group without selection gets its first unit (kW, kW, °C).
    // True when one had to be selected: the dialog must then finish as with OK (Uebernehmen).
    // False: nothing is written, the current selections go back to the committed ones.
    bool AbbrechenErgaenzen();

private:
    struct Gruppe {
        int index = 0;
        bool selected = false;
        QString text;
    };
    Gruppe capacity_, power_, temperature_;
    int committedCapacity_ = 0;
    int committedPower_ = 0;
    int committedTemperature_ = 0;
};

// The three indices (capacity, power, temperature) units.dat holds, from its content: its first
// three lines as integers; nullopt when they are not.
std::optional<std::array<int, 3>> EinheitenDateiLesen(const QByteArray& inhalt);

// The hidden converter of the capacity fields: a value typed in the current capacity unit (the
// user's locale, or a plain "." decimal point) to kW; SelkonError when the text is no number.
double KapazitaetTextZuKW(const QString& text, const TEinheiten& einheiten);
// and back: kW to the current capacity unit (with Btu/h, 1 kW gives 3413).
double KWZuKapazitaet(double kw, const TEinheiten& einheiten);
