// Operating current of a compressor with its own motor, from the current characteristic of the
// selected motor (current record of TBMotoren) and the power input of the current capacity record.
#pragma once

class TDataModule1;
struct Verdichterdaten;

// Current in A at (t0, tc): S1 + S2·P + S3·P² + S4·P³ with P = CalcPowerInput in kW, when the
// article has motor records and a motor is selected, else 0. An R717 compressor of product kind
// 3 draws 1.5 A more; for R507 the result carries the R507 factor once more (P has it already).
double CalcCurrent(TDataModule1& dm, double t0, double tc, double speed, double frequency);
double CalcCurrent(const Verdichterdaten& v, double t0, double tc, double speed, double frequency);
