/*
 * Wraps a refrigerant property library, loaded at run time, in methods that take and return °C,
 * bar and kJ, while the library works in K, Pa and J. The property methods go through rufen, which
 * loads the library if needed, answers from memory or calls the export, and leaves results in
 * erg1_ and erg2_. A failed call goes to melden with the state that was asked for. It is told at
 * once through meldung_, or, while a TStoffSammlung lives, counted with just the first one kept.
 * SetFluid chooses the substance for the calls that follow.
 */
#include "ILKStoffNeu.h"

#include "aserep32.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cstring>

// The exports found in the loaded library. The types come from the header's declarations through
// decltype, which needs no linking against the library. A null pointer means the export is
// missing, so it has to be tested before a call.
struct TStoff::Funktionen {
    decltype(&ILK_Set_Fluids) setFluids = nullptr;
    decltype(&ILK_p_D) pD = nullptr;
    decltype(&ILK_t_B) tB = nullptr;
    decltype(&ILK_t_D) tD = nullptr;
    decltype(&ILK_h_L) hL = nullptr;
    decltype(&ILK_h_V) hV = nullptr;
    decltype(&ILK_V_V) vV = nullptr;
    decltype(&ILK_Tvph) tvph = nullptr;
    decltype(&ILK_Tvps) tvps = nullptr;
    decltype(&ILK_s_V) sV = nullptr;
    decltype(&ILK_Limits) limits = nullptr; // optional: only for wording a failure
};

namespace {
constexpr double kNull = 273.15; // °C -> K
// Factors between program units and library units: 2.5 bar goes in as 250000, and 400000 J/kg
// comes back as 400 kJ/kg.
constexpr double kBar = 100000.0;
constexpr double kKilo = 1000.0;

// Only the low byte tells success or failure; higher bits are ignored. 0x100 passes, while 0x103
// counts as status 3.
bool Ok(int status) {
    return (status & 0xFF) == 0;
}

QString Tr(const char* text) {
    return QCoreApplication::translate("TStoff", text);
}

// Status values of the library (its header).
enum : int {
    // A value without a name here, such as 6, ends in the default sentence of StoffFehlerText(),
    // which quotes the number.
    kUnbekannt = 1,
    kDateiUnbrauchbar = 2,
    kAusserhalb = 3,
    kKeinDampf = 4,
    kKonvergenz = 5,
    kOrdnerFehlt = 7,
};
} // namespace

// Builds the sentence in two steps: first the state that was asked for, then the reason from the
// status, with the state put into it. `temperatur` lets a caller word temperatures its own way;
// when it is empty they appear in °C with one decimal.
QString StoffFehlerText(const TStoffFehler& f, const std::function<QString(double)>& temperatur) {
    const QLocale l;
    auto grad = [&](double t) {
        return temperatur ? temperatur(t) : l.toString(t, 'f', 1) + QStringLiteral(" °C");
    };
    auto bar = [&](double p) { return l.toString(p, 'f', 2) + QStringLiteral(" bar"); };
    using Z = TStoffFehler::Zustand;
    QString zustand;
    // Dew and bubble points are asked by temperature or by pressure, so whichever is set is named:
    // 5 gives "5,0 °C" in a German locale, 2.5 bar gives "2,50 bar". The vapour states below name
    // both of their inputs instead.
    const QString bei = f.T ? grad(*f.T) : f.p ? bar(*f.p) : QString();
    switch (f.Art) {
    case Z::Taupunkt:
        zustand = Tr(QT_TRANSLATE_NOOP("TStoff", "Taupunkt bei %1")).arg(bei);
        break;
    case Z::Siedepunkt:
        zustand = Tr(QT_TRANSLATE_NOOP("TStoff", "Siedepunkt bei %1")).arg(bei);
        break;
    case Z::Fluessigkeit:
        zustand = Tr(QT_TRANSLATE_NOOP("TStoff", "Flüssigkeit bei %1")).arg(bei);
        break;
    case Z::Dampf:
        zustand = Tr(QT_TRANSLATE_NOOP("TStoff", "Dampf bei %1 und %2"))
                      .arg(grad(f.T.value_or(0)), bar(f.p.value_or(0)));
        break;
    case Z::DampfPH:
        zustand = Tr(QT_TRANSLATE_NOOP("TStoff", "Zustand bei %1 und h = %2 kJ/kg"))
                      .arg(bar(f.p.value_or(0)), l.toString(f.h.value_or(0), 'f', 1));
        break;
    case Z::DampfPS:
        zustand = Tr(QT_TRANSLATE_NOOP("TStoff", "Dampf bei %1 und s = %2 kJ/(kg·K)"))
                      .arg(bar(f.p.value_or(0)), l.toString(f.s.value_or(0), 'f', 4));
        break;
    }
    const QString& k = f.Fluid;
    switch (f.Status) {
    case kUnbekannt:
        return Tr(QT_TRANSLATE_NOOP("TStoff",
                                    "%1: unbekanntes Kältemittel, es gibt keine Stoffdatei „%1.ref“"))
            .arg(k);
    case kDateiUnbrauchbar:
        return Tr(QT_TRANSLATE_NOOP("TStoff", "%1: die Stoffdatei des Kältemittels ist unbrauchbar")).arg(k);
    case kOrdnerFehlt:
        return Tr(QT_TRANSLATE_NOOP("TStoff",
                                    "%1: %2 lässt sich nicht berechnen, der Ordner der Stoffdateien fehlt"))
            .arg(k, zustand);
    case kKeinDampf:
        return Tr(QT_TRANSLATE_NOOP(
                      "TStoff",
                      "%1: %2 ist kein Dampf, der Zustand liegt im Flüssigkeits- oder Nassdampfgebiet"))
            .arg(k, zustand);
    case kKonvergenz:
        return Tr(QT_TRANSLATE_NOOP("TStoff",
                                    "%1: %2 lässt sich nicht berechnen, die Rechnung konvergiert nicht"))
            .arg(k, zustand);
    // The limits are present only if melden() could get them; without them the general sentence at
    // the end is used. Vapour is left out of the first test because it can exist above the
    // critical temperature: with a limit of 101 °C, a dew point at 120 °C is explained by it,
    // vapour at 120 °C is not.
    case kAusserhalb:
        // Name the end of the saturation line the state lies beyond, when the library told it.
        if (f.T && f.Tkrit && *f.T >= *f.Tkrit && f.Art != Z::Dampf)
            return Tr(QT_TRANSLATE_NOOP("TStoff", "%1: %2 liegt über der kritischen Temperatur %3"))
                .arg(k, zustand, grad(*f.Tkrit));
        if (f.T && f.Tmin && *f.T < *f.Tmin)
            return Tr(QT_TRANSLATE_NOOP(
                          "TStoff", "%1: %2 liegt unter der tiefsten Temperatur der Zustandsgleichung (%3)"))
                .arg(k, zustand, grad(*f.Tmin));
        // Pressure is blamed only when no temperature was given and a point on the saturation line
        // was asked for.
        if (!f.T && f.p && f.pkrit && *f.p >= *f.pkrit && (f.Art == Z::Taupunkt || f.Art == Z::Siedepunkt))
            return Tr(QT_TRANSLATE_NOOP("TStoff", "%1: %2 liegt über dem kritischen Druck %3"))
                .arg(k, zustand, bar(*f.pkrit));
        return Tr(QT_TRANSLATE_NOOP("TStoff", "%1: %2 liegt außerhalb des Bereichs der Zustandsgleichung"))
            .arg(k, zustand);
    // -1 is what rufen() leaves when no call reached the library.
    case 0:
    case -1:
        return Tr(QT_TRANSLATE_NOOP(
                      "TStoff",
                      "%1: %2 lässt sich nicht berechnen, die Stoffwertbibliothek ist nicht geladen"))
            .arg(k, zustand);
    // Fluid and state are filled in first, which leaves %3 as the lowest marker for the number.
    default:
        return Tr(QT_TRANSLATE_NOOP("TStoff",
                                    "%1: %2 lässt sich nicht berechnen (Fehler %3 der Stoffwertbibliothek)"))
            .arg(k, zustand)
            .arg(f.Status);
    }
}

// Starts with an empty slot, so this collection sees its own first failure even if an enclosing
// one already has one. The older failure waits in vorher_.
TStoffSammlung::TStoffSammlung(TStoff& stoff) : stoff_(stoff), vorher_(stoff.erster_) {
    ++stoff_.sammeln_;
    stoff_.erster_.reset();
}

// With A kept outside and B found inside, A is restored; with nothing kept outside, B stays. This
// relies on nested collections ending in reverse order, as local objects do.
TStoffSammlung::~TStoffSammlung() {
    --stoff_.sammeln_;
    // An enclosing collection keeps its own first failure, or takes this one's.
    if (vorher_) stoff_.erster_ = vorher_;
}

// Checks library, folder and fluid files in that order and reports just the first obstacle, since
// the later steps need the earlier ones. Nothing is thrown: the object exists afterwards either
// way, and the failure shows in the count and the message.
TStoff::TStoff(const QString& bibliothek, const QString& fluidOrdner, TMeldung meldung)
    : bibliothek_(bibliothek), meldung_(std::move(meldung)) {
    const QByteArray ordner = fluidOrdner.toLocal8Bit();
    const auto tr = [](const char* text) { return QCoreApplication::translate("TStoff", text); };
    const QString neu = tr(QT_TRANSLATE_NOOP("TStoff", "Bitte installieren Sie das Programm neu."));
    if (!laden() || !f_->setFluids)
        melden(tr(QT_TRANSLATE_NOOP("TStoff", "Die Stoffdaten-Bibliothek %1 kann nicht geladen werden: %2. "
                                              "Ohne sie rechnet das Programm nicht."))
                   .arg(QDir::toNativeSeparators(bibliothek_), lib_.errorString()) +
               QLatin1Char(' ') + neu);
    else if (!QFileInfo(fluidOrdner).isDir())
        melden(tr(QT_TRANSLATE_NOOP("TStoff", "Der Ordner der Stoffdateien %1 fehlt."))
                   .arg(QDir::toNativeSeparators(fluidOrdner)) +
               QLatin1Char(' ') + neu);
    else if (!Ok(f_->setFluids(ordner.constData())))
        melden(tr(QT_TRANSLATE_NOOP("TStoff", "Die Stoffdateien im Ordner %1 können nicht gelesen werden."))
                   .arg(QDir::toNativeSeparators(fluidOrdner)) +
               QLatin1Char(' ') + neu);
}

TStoff::~TStoff() {
    delete f_;
}

bool TStoff::laden() {
    // Loaded once and kept; a library that could not be loaded is tried again at the next call.
    if (f_) return true;
    lib_.setFileName(bibliothek_);
    if (!lib_.load()) return false;
    auto* f = new Funktionen;
    // resolve() gives null for an export the library lacks. That does not make loading fail; it
    // fails the calls that need that export. f_ is set after the whole table is filled.
    f->setFluids = reinterpret_cast<decltype(f->setFluids)>(lib_.resolve("ILK_Set_Fluids"));
    f->pD = reinterpret_cast<decltype(f->pD)>(lib_.resolve("ILK_p_D"));
    f->tB = reinterpret_cast<decltype(f->tB)>(lib_.resolve("ILK_t_B"));
    f->tD = reinterpret_cast<decltype(f->tD)>(lib_.resolve("ILK_t_D"));
    f->hL = reinterpret_cast<decltype(f->hL)>(lib_.resolve("ILK_h_L"));
    f->hV = reinterpret_cast<decltype(f->hV)>(lib_.resolve("ILK_h_V"));
    f->vV = reinterpret_cast<decltype(f->vV)>(lib_.resolve("ILK_V_V"));
    f->tvph = reinterpret_cast<decltype(f->tvph)>(lib_.resolve("ILK_Tvph"));
    f->tvps = reinterpret_cast<decltype(f->tvps)>(lib_.resolve("ILK_Tvps"));
    f->sV = reinterpret_cast<decltype(f->sV)>(lib_.resolve("ILK_s_V"));
    f->limits = reinterpret_cast<decltype(f->limits)>(lib_.resolve("ILK_Limits"));
    f_ = f;
    return true;
}

// The failure is counted even when no receiver for the message was given.
void TStoff::melden(const QString& text) {
    ++fehler_;
    if (meldung_) meldung_(text);
}

// Completes the state with fluid and status, then tells or collects it. Each failure is counted
// once on either path: here while collecting, otherwise in the text overload.
void TStoff::melden(TStoffFehler f, int status) {
    f.Fluid = Fluid();
    f.Status = status;
    // Limits are worth asking for only when the state lay out of range. They are converted to
    // program units to match f.T and f.p: 374.15 K becomes 101 °C. If this call fails too, the
    // fields stay as they were.
    if (status == kAusserhalb && f_ && f_->limits) {
        double tk = 0, pk = 0, tmin = 0;
        if (Ok(f_->limits(fluid_ ? fluid_ : name_, &tk, &pk, &tmin))) {
            f.Tkrit = tk - kNull;
            f.pkrit = pk / kBar;
            f.Tmin = tmin - kNull;
        }
    }
    // Copied before the move below, so the latest failure is at hand whether or not it is also the
    // first.
    letzter_ = f;
    if (sammeln_ > 0) {
        ++fehler_;
        if (!erster_) erster_ = std::move(f);
        return;
    }
    melden(StoffFehlerText(f));
}

void TStoff::SetFluid(const QString& bezeichnung) {
    const QByteArray b = bezeichnung.toLatin1();
    // A name that does not fit is cut to leave room for the terminator, which the library needs as
    // it gets a plain char pointer.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(b.size()), sizeof name_ - 1);
    std::memcpy(name_, b.constData(), n);
    name_[n] = '\0';
    // Points into this object's own buffer, so the name lasts as long as the object. Remembered
    // answers need no clearing, because the name is part of their key.
    fluid_ = name_;
}

// Runs one library call through the memory. True means erg1_ holds the answer, and erg2_ too when
// `zwei` is set; false means status_ tells why. `aufruf` does the real call and writes the slots
// itself.
template <class Aufruf> bool TStoff::rufen(char exportNr, double a, double b, bool zwei, Aufruf aufruf) {
    // Library statuses are masked to 0 to 255, so -1 cannot be mistaken for one.
    status_ = -1; // no library, or the export is missing
    if (!laden()) return false;
    std::string k;
    k.reserve(1 + 2 * sizeof(double) + 16);
    k.push_back(exportNr);
    // The raw bytes go into the key, so only exactly equal inputs match and no rounding can mix
    // two states. The name comes last because it alone varies in length.
    k.append(reinterpret_cast<const char*>(&a), sizeof a);
    k.append(reinterpret_cast<const char*>(&b), sizeof b);
    k.append(fluid_ ? fluid_ : name_);
    if (const auto it = gemerkt_.find(k); it != gemerkt_.end()) {
        erg1_ = it->second.erg1;
        // A call with one result leaves erg2_ alone, so a value there from an earlier call is not
        // overwritten.
        if (zwei) erg2_ = it->second.erg2;
        return true;
    }
    if (!aufruf(a, b)) return false; // failures are asked again: each one is reported
    // A bound on the memory; a search needs a few hundred states.
    if (gemerkt_.size() >= 50000) gemerkt_.clear();
    gemerkt_.emplace(std::move(k), Antwort{erg1_, erg2_, zwei});
    return true;
}

// Calls one export with one or two inputs when the library and the export are there; a missing
// one counts as failed. The inputs are given once: they are the call's arguments and its key.
#define STOFF_AUFRUF1(nr, feld, a, ...)                                                                      \
    rufen(nr, a, 0, false, [&](double x, double) {                                                           \
        if (!f_->feld) return false;                                                                         \
        status_ = f_->feld(fluid_ ? fluid_ : name_, x, __VA_ARGS__) & 0xFF;                                  \
        return status_ == 0;                                                                                 \
    })
// As above with two inputs. `nr` must be unique for each use, since it separates the remembered
// answers; the trailing arguments are the addresses the results are written to.
#define STOFF_AUFRUF2(nr, zwei, feld, a, b, ...)                                                             \
    rufen(nr, a, b, zwei, [&](double x, double y) {                                                          \
        if (!f_->feld) return false;                                                                         \
        status_ = f_->feld(fluid_ ? fluid_ : name_, x, y, __VA_ARGS__) & 0xFF;                               \
        return status_ == 0;                                                                                 \
    })

using Z = TStoffFehler::Zustand;

namespace {
// The state a call asked for, in program units.
TStoffFehler Gefragt(Z art, std::optional<double> t, std::optional<double> p, std::optional<double> h = {},
                     std::optional<double> s = {}) {
    TStoffFehler f;
    f.Art = art;
    f.T = t;
    f.p = p;
    f.h = h;
    f.s = s;
    return f;
}
} // namespace

// At 5 °C the library is asked for 278.15 K, and an answer of 350000 Pa is returned as 3.5 bar.
// The report names the state in program units, as the caller gave it.
double TStoff::DewPressure(double t) {
    if (!STOFF_AUFRUF1(1, pD, t + kNull, &erg1_)) melden(Gefragt(Z::Taupunkt, t, {}), status_);
    return erg1_ / kBar;
}

double TStoff::BubbleTemperature(double p) {
    if (!STOFF_AUFRUF1(2, tB, p * kBar, &erg1_)) melden(Gefragt(Z::Siedepunkt, {}, p), status_);
    return erg1_ - kNull;
}

double TStoff::DewTemperature(double p) {
    if (!STOFF_AUFRUF1(3, tD, p * kBar, &erg1_)) melden(Gefragt(Z::Taupunkt, {}, p), status_);
    return erg1_ - kNull;
}

double TStoff::LiquidEnthalpy(double t) {
    if (!STOFF_AUFRUF1(4, hL, t + kNull, &erg1_)) melden(Gefragt(Z::Fluessigkeit, t, {}), status_);
    return erg1_ / kKilo;
}

double TStoff::LiquidEnthalpyAtPressure(double p) {
    // Goes through the boiling temperature at this pressure. The two steps are remembered
    // separately, and a failure is reported by the step in which it happened.
    const double t = BubbleTemperature(p);
    return LiquidEnthalpy(t);
}

double TStoff::VapourEnthalpy(double t, double p) {
    if (!STOFF_AUFRUF2(5, false, hV, t + kNull, p * kBar, &erg1_)) melden(Gefragt(Z::Dampf, t, p), status_);
    return erg1_ / kKilo;
}

double TStoff::VapourVolume(double t, double p) {
    // The library gives m³/kg already: no scaling.
    if (!STOFF_AUFRUF2(6, false, vV, t + kNull, p * kBar, &erg1_)) melden(Gefragt(Z::Dampf, t, p), status_);
    return erg1_;
}

double TStoff::TemperatureFromPH(double p, double h) {
    // The library fills two results here. Both are remembered, though the temperature alone is
    // returned.
    if (!STOFF_AUFRUF2(7, true, tvph, p * kBar, h * kKilo, &erg1_, &erg2_))
        melden(Gefragt(Z::DampfPH, {}, p, h), status_);
    return erg1_ - kNull;
}

double TStoff::VapourEntropy(double t, double p) {
    if (!STOFF_AUFRUF2(8, false, sV, t + kNull, p * kBar, &erg1_)) melden(Gefragt(Z::Dampf, t, p), status_);
    return erg1_ / kKilo;
}

double TStoff::EnthalpyFromPS(double p, double s) {
    // This first step finds the temperature for the pressure and entropy and leaves it in erg1_,
    // where the next call picks it up.
    if (!STOFF_AUFRUF2(9, true, tvps, p * kBar, s * kKilo, &erg1_, &erg2_))
        melden(Gefragt(Z::DampfPS, {}, p, {}, s), status_);
    // The temperature goes on in kelvin as the library gave it; the enthalpy lands in the
    // second slot (remembered apart from the plain enthalpy, which lands in the first).
    if (!STOFF_AUFRUF2(10, true, hV, erg1_, p * kBar, &erg2_))
        melden(Gefragt(Z::Dampf, erg1_ - kNull, p), status_);
    return erg2_ / kKilo;
}

#undef STOFF_AUFRUF1
#undef STOFF_AUFRUF2
