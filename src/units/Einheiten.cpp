#include "Einheiten.h"
#include "Speichern.h"

#include "Defs.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <cmath>

namespace {

const QString kDateiName = QStringLiteral("units.dat");

// Captions of the radio buttons; the unit text of a group is the caption of its selected button.
const char* const kCapacityTexts[TEinheiten::kCapacityCount] = {"kW", "Btu/h", "ton", "kcal/h"};
const char* const kPowerTexts[TEinheiten::kPowerCount] = {"kW", "HP", "PS"};
// Labels take the first two characters as temperature unit and the eighth as difference unit.
const char* const kTemperatureTexts[TEinheiten::kTemperatureCount] = {"\u00B0C  -  K", "\u00B0F  -  R"};

} // namespace

void TEinheiten::Reset() {
    *this = TEinheiten{};
}

void TEinheiten::SelectCapacity(int index) {
    if (index < 0 || index >= kCapacityCount) return;
    capacity_ = {index, true, QString::fromUtf8(kCapacityTexts[index])};
}

void TEinheiten::SelectPower(int index) {
    if (index < 0 || index >= kPowerCount) return;
    power_ = {index, true, QString::fromUtf8(kPowerTexts[index])};
}

void TEinheiten::SelectTemperature(int index) {
    if (index < 0 || index >= kTemperatureCount) return;
    temperature_ = {index, true, QString::fromUtf8(kTemperatureTexts[index])};
}

void TEinheiten::Commit() {
    committedCapacity_ = capacity_.index;
    committedPower_ = power_.index;
    committedTemperature_ = temperature_.index;
}

double TEinheiten::CapacityFromKW(double kw) const {
    switch (capacity_.index) {
    case 0:
        return kw;
    case 1:
        return KWToBtuh(kw);
    case 2:
        return KWToTon(kw);
    case 3:
        return KWToKcalh(kw);
    default:
        return 0;
    }
}

double TEinheiten::CapacityToKW(double value) const {
    switch (capacity_.index) {
    case 0:
        return value;
    case 1:
        return BtuhToKW(value);
    case 2:
        return TonToKW(value);
    case 3:
        return KcalhToKW(value);
    default:
        return 0;
    }
}

double TEinheiten::PowerFromKW(double kw) const {
    switch (power_.index) {
    case 0:
        return kw;
    case 1:
        return KWToHP(kw);
    case 2:
        return KWToPS(kw);
    default:
        return 0;
    }
}

double TEinheiten::PowerToKW(double value) const {
    switch (power_.index) {
    case 0:
        return value;
    case 1:
        return HPToKW(value);
    case 2:
        return PSToKW(value);
    default:
        return 0;
    }
}

double TEinheiten::TemperatureFromCelsius(double celsius) const {
    switch (temperature_.index) {
    case 0:
        return celsius;
    case 1:
        return CelsiusToFahrenheit(celsius);
    default:
        return 0;
    }
}

double TEinheiten::TemperatureToCelsius(double value) const {
    switch (temperature_.index) {
    case 0:
        return value;
    case 1:
        return FahrenheitToCelsius(value);
    default:
        return 0;
    }
}

double TEinheiten::TempDiffFromKelvin(double kelvin) const {
    switch (temperature_.index) {
    case 0:
        return kelvin;
    case 1:
        return KelvinToRankine(kelvin);
    default:
        return 0;
    }
}

double TEinheiten::TempDiffToKelvin(double value) const {
    switch (temperature_.index) {
    case 0:
        return value;
    case 1:
        return RankineToKelvin(value);
    default:
        return 0;
    }
}

QString TEinheiten::TemperatureUnitText() const {
    switch (temperature_.index) {
    case 0:
        return QStringLiteral("[\u00B0C]");
    case 1:
        return QStringLiteral("[\u00B0F]");
    default:
        return {};
    }
}

std::optional<QString> TEinheiten::LabelText(int tag) const {
    switch (tag) {
    case 3:
        return capacity_.text;
    case 4:
        return power_.text;
    case 5:
        return temperature_.text.left(2);
    case 6:
        return temperature_.text.mid(7, 1);
    default:
        return std::nullopt;
    }
}

std::optional<std::array<int, 3>> EinheitenDateiLesen(const QByteArray& inhalt) {
    // Only the first three lines count, as they always did; anything behind them is ignored.
    const QList<QByteArray> lines = inhalt.split('\n');
    if (lines.size() < 3) return std::nullopt;
    std::array<int, 3> indices{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        indices[i] = QString::fromUtf8(lines[i]).trimmed().toInt(&ok, 10);
        if (!ok) return std::nullopt;
    }
    return indices;
}

void TEinheiten::Laden(const QString& folder) {
    Reset();
    QFile file(PfadVerbinden(folder, kDateiName));
    if (!file.open(QIODevice::ReadOnly)) return;
    // A file whose first three lines are not integers is treated as missing and left for the next
    // OK of the units dialog to rewrite, instead of ending the start of the program. Three indices
    // fit in far less than is read here: a huge file is not read whole.
    const auto indices = EinheitenDateiLesen(file.read(4096));
    if (!indices) return;
    SelectCapacity((*indices)[0]);
    SelectPower((*indices)[1]);
    SelectTemperature((*indices)[2]);
    Commit();
}

void TEinheiten::Speichern(const QString& folder) const {
    const QString path = PfadVerbinden(folder, kDateiName);
    if (!folder.isEmpty()) QDir().mkpath(folder);
    const QString content =
        QStringLiteral("%1\n%2\n%3\n").arg(capacity_.index).arg(power_.index).arg(temperature_.index);
    QString fehler;
    if (!DateiSpeichern(path, content.toUtf8(), &fehler)) throw SelkonError(fehler);
}

void TEinheiten::Uebernehmen(const QString& folder) {
    // The choice holds for this session even when it cannot be kept for the next one.
    Commit();
    Speichern(folder);
}

bool TEinheiten::AbbrechenErgaenzen() {
    bool ergaenzt = false;
    if (!capacity_.selected) {
        SelectCapacity(0);
        ergaenzt = true;
    }
    if (!power_.selected) {
        SelectPower(0);
        ergaenzt = true;
    }
    if (!temperature_.selected) {
        SelectTemperature(0);
        ergaenzt = true;
    }
    if (!ergaenzt) {
        // The buttons clicked before Cancel go: the windows work with the committed units only.
        SelectCapacity(committedCapacity_);
        SelectPower(committedPower_);
        SelectTemperature(committedTemperature_);
    }
    return ergaenzt;
}

double KapazitaetTextZuKW(const QString& text, const TEinheiten& einheiten) {
    const QString t = text.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(t, &ok);
    if (!ok) {
        // a plain "." is understood in every locale: values are often pasted from elsewhere
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        value = c.toDouble(t, &ok);
    }
    if (!ok || !std::isfinite(value)) throw SelkonError(QStringLiteral("\"%1\" is not a number.").arg(text));
    return einheiten.CapacityToKW(value);
}

double KWZuKapazitaet(double kw, const TEinheiten& einheiten) {
    return einheiten.CapacityFromKW(kw);
}
