// The diagram control: draws up to ten graphs (the application envelope of a compressor and the
// operating point) and classifies the operating point by the colour it finds under its cross.
// A plain class without widgets: the engines use it headless, the windows show its picture through
// TOChartWidget.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QtGlobal>
#include <vector>

class TOChart {
public:
    static constexpr int MaxGraphs = 10;
    static constexpr int MaxPoints = 5000;
    static constexpr int MaxScale = 10;

    // Colours are packed as blue * 65536 + green * 256 + red.
    static constexpr int PackColour(int red, int green, int blue) { return blue * 65536 + green * 256 + red; }
    static constexpr int Black = 0;
    static constexpr int White = 16777215;
    // The outline colour that bounds every fill, and the callers' "on an outline" answer.
    static constexpr int PureBlue = 16711680;
    // Fill colours of graphs 1, 2 and 3 (the envelope regions).
    static constexpr int FillColour1 = 16446684; // (220, 244, 250)
    static constexpr int FillColour2 = 16243645; // (189, 219, 247)
    static constexpr int FillColour3 = 15448477; // (157, 185, 235)
    // What a probe reads where the raster has no pixel (a control without size). It is none of the
    // colours the callers accept, so such a point counts as outside.
    static constexpr int NoColour = -1;

    TOChart();
    TOChart(int width, int height);

    // Size of the control in pixels; the rasters are Scale times as large.
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height);

    // The model. Graphs are numbered 1..MaxGraphs, points 1..MaxPoints; a graph or index outside
    // those limits is ignored rather than written past the arrays.
    void SetPoint(int graph, int index, double x, double y);
    void SetCross(int graph, int index, double x, double y);
    int PointCount(int graph) const;
    void SetPointCount(int graph, int count);
    int CrossCount(int graph) const;
    void SetCrossCount(int graph, int count);
    // The stored values, as the drawing sees them (32-bit floats); 0 outside the limits.
    float PointX(int graph, int index) const;
    float PointY(int graph, int index) const;
    float CrossX(int graph, int index) const;
    float CrossY(int graph, int index) const;

    qint32 NoGraphs() const { return noGraphs_; }
    void SetNoGraphs(qint32 n) { noGraphs_ = n; }

    double XMin() const { return xMin_; }
    double XMax() const { return xMax_; }
    double YMin() const { return yMin_; }
    double YMax() const { return yMax_; }
    void SetXMin(double v) { xMin_ = v; }
    void SetXMax(double v) { xMax_ = v; }
    void SetYMin(double v) { yMin_ = v; }
    void SetYMax(double v) { yMax_ = v; }
    double XStep() const { return xStep_; }
    double YStep() const { return yStep_; }
    void SetXStep(double v) { xStep_ = v; }
    void SetYStep(double v) { yStep_ = v; }
    qint32 NoXDecimals() const { return noXDecimals_; }
    qint32 NoYDecimals() const { return noYDecimals_; }
    void SetNoXDecimals(qint32 n) { noXDecimals_ = n; }
    void SetNoYDecimals(qint32 n) { noYDecimals_ = n; }
    quint16 Scale() const { return scale_; }
    void SetScale(quint16 s) { scale_ = s; }

    // Probe-only mode, for a chart nobody looks at (the search page's): Draw() leaves out the grid,
    // the labels, the picture and every graph after the last cross it probes. FarbeKreuz comes out as
    // in a full drawing, because the probe reads the plot raster only and nothing drawn later can
    // reach it.
    bool ProbeOnly() const { return probeOnly_; }
    void SetProbeOnly(bool on) { probeOnly_ = on; }

    // Redraws from the model; updates FarbeKreuz when a cross is drawn.
    void Draw();

    // Colour under the last cross drawn, packed; black before the first drawing.
    int FarbeKreuz() const { return farbeKreuz_; }
    // Whether the last Draw() read FarbeKreuz under a cross. A cross outside the ranges is not
    // probed, and FarbeKreuz then still holds the colour of an earlier drawing: a caller that asks
    // where its point lies must not take that colour for an answer.
    bool KreuzGeprobt() const { return kreuzGeprobt_; }

    // Whether a drawing outlines the graph (and, for graphs 1..3, fills it): it needs at least two
    // points, and a graph with a fill at least three distinct ones. A fill without a closed outline
    // would run from a seed with nothing around it and cover the whole raster, which every later
    // probe would then read as the inside of that graph.
    bool Umriss(int graph) const;

    // The visible picture (Width x Height) of the last full drawing.
    const QImage& Picture() const { return picture_; }
    // The same picture at the resolution of the rasters (Scale x Width by Scale x Height), before
    // it is scaled down to the control: for printing, where the small picture would be blown up.
    const QImage& Druckbild() const { return druckbild_; }
    // The plot raster of the last drawing (graphs, fills, crosses; Scale x Width by Scale x Height).
    // In probe-only mode it holds the graphs up to the last probed cross only.
    const QImage& PlotRaster() const { return plot_; }

    // Pixel position of a value in the rasters, with the layout of the last drawing.
    int PixelX(double x) const;
    int PixelY(double y) const;

    // Text of an axis label: exactly `decimals` decimals, the user's decimal separator, no thousands
    // separator, no blanks.
    static QString LabelText(double value, int decimals);
    // Point size of the label font on a raster of w x h pixels.
    static int LabelPointSize(int w, int h);

    // Fixed styles per graph (1..MaxGraphs); packed colours, pen width before Scale.
    static int LineColour(int graph);
    static int FillColour(int graph); // NoColour for graphs without fill
    static int PenWidth(int graph);

    // Colour of one pixel of an image, packed; NoColour outside the image.
    static int PixelColour(const QImage& image, int x, int y);

    // Fills, from (x, y), every pixel 4-connected to it that is not of the border colour (packed).
    // Nothing happens when the seed lies outside the image or on the border.
    static void BorderFill(QImage& image, int x, int y, int fillColour, int borderColour);

    // Answers of earlier probes, by everything of the model that a drawing reads: a search that
    // probes the same envelope at the same point for many records draws it once.
    QHash<QByteArray, int>& ProbeAntworten() { return probeAntworten_; }

private:
    struct Pt {
        float x = 0, y = 0;
    };
    struct Layout {
        int w = 0, h = 0; // raster size
        int W = 0, H = 0; // plot area
        double kx = 0, ky = 0;
        int py0 = 0; // round(H / 0.7), the base of the Y mapping
    };

    void NormaliseRanges();
    void LimitScale();
    bool InRange(const Pt& p) const;
    int LastProbingGraph(int graphs) const;
    void DrawGrid(QImage& grid) const;
    void DrawGraph(int graph);

    static bool ValidGraph(int graph) { return graph >= 1 && graph <= MaxGraphs; }
    static bool ValidIndex(int index) { return index >= 1 && index <= MaxPoints; }
    static std::size_t Slot(int graph, int index) {
        return std::size_t(graph - 1) * MaxPoints + std::size_t(index - 1);
    }
    int UsableCount(const int* counts, int graph) const;

    int width_ = 0, height_ = 0;
    std::vector<Pt> points_, crosses_;
    int pointCount_[MaxGraphs] = {};
    int crossCount_[MaxGraphs] = {};
    qint32 noGraphs_ = 0;
    // Steps and decimals as both windows of the program set them on their charts.
    double xMin_ = 0, xMax_ = 0, yMin_ = 0, yMax_ = 0;
    double xStep_ = 10.0, yStep_ = 10.0;
    qint32 noXDecimals_ = 0, noYDecimals_ = 0;
    quint16 scale_ = 1;
    bool probeOnly_ = false;
    int farbeKreuz_ = Black;
    bool kreuzGeprobt_ = false;
    Layout lay_;
    QImage plot_, picture_, druckbild_;
    QHash<QByteArray, int> probeAntworten_;
};
