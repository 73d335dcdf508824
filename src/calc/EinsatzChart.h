// The application envelope on a chart: the three polygons of a capacity record as graphs 1 to 3,
// the axes from the envelope bounds, and the question where an operating point lies. The search's
// envelope check, the technical-data window's diagram and its performance table set their charts
// up here, so that they draw and judge an envelope alike.
//
// Chart coordinates are display temperatures: °C, or °F when `fahrenheit` is set; the bounds and
// polygons of the records are °C.
#pragma once

#include "Einsatzgrenzen.h"

class TDataModule1;
class TOChart;

// The axis ranges of an envelope diagram in the display unit.
struct TChartAchsen {
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};

// The axes from the bounds: t0min − 4, t0max + 5, tcmin − 5 and tcmax + 5, each converted to the
// display unit and rounded to a multiple of 10 (halves to even): t0min −35 gives −40 (from −39),
// tcmin 27 gives 20 (from 22).
TChartAchsen EinsatzAchsen(const EnvelopeResult& grenzen, bool fahrenheit);

// The polygons as graphs 1 (red, kind 3), 2 (dashed, kind 2; the blue one when it has no points)
// and 3 (blue, kind 1), NoGraphs 3, and the axes of EinsatzAchsen. The rounding can put an axis end
// inside a polygon that is drawn: a segment with an end beyond the axes is left out, the outline
// opens and its fill would run over the whole raster. Such an end moves out by 10 until every
// drawn polygon lies within the axes.
void EinsatzgrenzenLaden(TOChart& chart, const KoordRec polygone[3], const EnvelopeResult& grenzen,
                         bool fahrenheit);
// The same for the current capacity record (TBLeistung).
void EinsatzgrenzenLaden(TOChart& chart, const TDataModule1& dm, const EnvelopeResult& grenzen,
                         bool fahrenheit);

// Widens the axes of a loaded chart, each end moved out by 10 at a time, until (x, y) lies inside
// them at least `rand` from every end: a cross there is drawn whole and probed. Ends that hold it
// already stay; a point that is no number changes nothing.
void AchsenAufnehmen(TOChart& chart, double x, double y, double rand);

// Sets the operating point (display unit) as graph 2's only cross and draws: the colour under it,
// or TOChart::NoColour when the point lies beyond the axes and so was not looked at.
int EinsatzPunktFarbe(TOChart& chart, double t0, double tc);

// The same answer as EinsatzPunktFarbe, remembered: the drawing depends on the chart's model (size,
// scale, axes, graphs, points and crosses) alone, and a search meets the same envelope in many
// capacity records, so a model seen before is answered without drawing it again. The chart is
// then left as the last drawing made, which may be of another envelope; meant for the search's
// probe-only chart, whose pictures nobody looks at. The answers are kept with the chart.
int EinsatzPunktFarbeGemerkt(TOChart& chart, double t0, double tc);

// Many points against one envelope (the performance table): the chart, loaded by
// EinsatzgrenzenLaden, is drawn once with graphs 1 and 2 and without a cross, and each point reads
// the pixel that a drawing with that point as graph 2's only cross reads (graph 3 is drawn after
// the probe and plays no part in it). Same answers as EinsatzPunktFarbe, without a drawing per
// point. The chart is left drawn that way.
class TEinsatzProbe {
public:
    explicit TEinsatzProbe(TOChart& chart);
    // The colour under (t0, tc) in the display unit; TOChart::NoColour beyond the axes.
    int Farbe(double t0, double tc) const;

private:
    TOChart& chart_;
};

// A colour under the operating point that means inside the envelope: the fill of graph 1 or of graph
// 2, or an outline.
bool EinsatzFarbeInnen(int farbe);
