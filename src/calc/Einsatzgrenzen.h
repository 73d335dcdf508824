// Application envelope test: where an operating point (t0, tc) lies relative to the blue and the
// dashed envelope polygon of the current capacity record, and whether the suction gas is too warm
// for a point between the two.
#pragma once

#include "Zugriff.h"

class TDataModule1;

// Result of one envelope test. Code = 100 × A + 10 × D + B with D and B the edge scores of the
// dashed and the blue polygon (0 inside) and A = 1 when the suction gas limit is exceeded. The
// callers react to 0 (no note), 4 (additional cooling), 11..99 (outside the envelope) and above
// 100 (suction gas too warm). The bounds are the extremes of the dashed polygon (the blue one
// when there is no dashed one); the selection engines and the technical-data window use them as
// their coarse envelope check and keep the last result as long as they need it.
struct EnvelopeResult {
    int Code = 0;
    double T0Min = 200;
    double T0Max = -200;
    double TcMin = 200;
    double TcMax = -200;
};

// Direction from point 1 to point 2 in degrees, measured from the positive tc axis (y) towards the
// positive t0 axis (x), in (−180, 180]; 90 for two equal points.
double Bearing(double x1, double y1, double x2, double y2);

// Score of (t0, tc) against a polygon stored clockwise: 3 for each edge whose strip holds the
// point on the outer side, 1 or 2 beyond an edge's ends; a total of 2 or less counts as 0.
int EdgeScore(const KoordRec& polygon, double t0, double tc);

// The bounds alone (Code 0): the extremes of the dashed polygon as KoordinatenHolen gives it, over
// the points the test counts (1 .. count, the appended (0, 0) included when there is no closing
// point).
EnvelopeResult EnvelopeBounds(const KoordRec& strich);
// The bounds of the current capacity record (TBLeistung).
EnvelopeResult EnvelopeBounds(const TDataModule1& dm);

// The test on explicit polygons: `strich` is the dashed polygon as KoordinatenHolen gives it
// (already the blue one when the record has no dashed one); tsR the rated suction gas
// temperature. Throws SelkonError when the edge that carries the suction gas limit is vertical.
EnvelopeResult EnvelopeTest(const KoordRec& blau, const KoordRec& strich, double tsR, double t0, double tc,
                            double ts);
// The test on the current capacity record (TBLeistung) at t0, tc and suction gas temperature ts.
EnvelopeResult EnvelopeTest(const TDataModule1& dm, double t0, double tc, double ts);
