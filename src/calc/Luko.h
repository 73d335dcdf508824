// Condensing units with air-cooled condensers: the condenser capacity table and the
// condensing-unit table (both held by the data module, numbered from 1 in built order), the
// condenser capacity, the compressor's heat rejection, and the balance point where the two meet.
#pragma once

#include "DM.h"
#include "Leistung.h"

// Limits of the two tables; records beyond them are not added.
constexpr int kMaxKondensatoren = 1024;
constexpr int kMaxAggregate = 1000;

// Fills dm.Kondensatoren from TBLukoLeistung: one entry per condenser and refrigerant, in the
// table's order. TBLukoLeistung is detached from its master for the walk and attached again
// afterwards (also when reading fails), so LukoIndexHolen / LukoIndexSuchen search the new table.
void KondErstellen(TDataModule1& dm);
// Fills dm.Aggregate: one entry per unit article (an article with a base article), condenser link
// of that unit and refrigerant record of that condenser. The filter and the current records of
// TBArtikel and STBArtikel are restored afterwards.
void AggErstellen(TDataModule1& dm);

// Entry `nr` (from 1) of the condenser table; throws SelkonError when the table has no such entry.
const KondRec& KondensatorHolen(const TDataModule1& dm, int nr);

// Heat the condenser transfers at condensing temperature tc and air inlet temperature tle, kW:
// K1 + K2·tc + K3·tle + K4·tc·tle, raised by 0.5 % per Hz above 50 Hz.
double CondenserCapacity(const KondRec& kondensator, double tc, double tle, double frequency);

// Heat the current compressor rejects at (t0, tc): capacity plus the power input (only 80 % of
// it for product kind 3), both at 1450 1/min and the given frequency.
struct HeatRejection {
    double QH = 0;         // kW, heat rejected
    double Q0 = 0;         // kW, capacity
    double PowerInput = 0; // kW
};
HeatRejection CalcHeatRejection(TDataModule1& dm, double t0, double tc, double frequency);
HeatRejection CalcHeatRejection(const Verdichterdaten& v, double t0, double tc, double frequency);

struct BalancePoint {
    double Tc = 0;         // °C, condensing temperature where compressor and condenser balance
    double Q0 = 0;         // kW, compressor capacity as last evaluated (at the previous estimate + 0.001 K)
    double PowerInput = 0; // kW, likewise
    double Current = 0;    // A, CalcCurrent at (t0, Tc)
    int Iterations = 0;    // Newton steps taken (at most 1001)
};
// Newton iteration on heat rejection minus condenser capacity, starting at tle + 5 K, until two
// estimates differ by less than 0.005 K or 1001 steps are done (the last estimate is used then).
// Works on the current compressor records. Throws SelkonError when the two curves run parallel
// (Newton divisor 0) or the iteration leaves the finite numbers.
BalancePoint CalcBalancePoint(TDataModule1& dm, const KondRec& kondensator, double t0, double tle,
                              double frequency);
