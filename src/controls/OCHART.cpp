#include "OCHART.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// Pixel positions and sizes round half to even, like every other rounding in the program. Values far
// outside any raster (or not numbers at all, from a degenerate range) are pinned well off the raster
// instead of overflowing the integer.
int RoundPix(double v) {
    constexpr double kLimit = 1.0e6;
    if (!(v > -kLimit)) return int(-kLimit); // also catches NaN
    if (v > kLimit) return int(kLimit);
    return int(std::nearbyint(v));
}

bool NearlyEqual(double a, double b) {
    return std::fabs(a - b) <= std::fabs((a + b) / 2) / 1.0e5;
}

// Swaps a reversed range, opens a collapsed one and widens the step so that no axis gets more than
// 40 intervals. The caller keeps the changed values, so a step never shrinks again by itself.
void NormaliseAxis(double& lo, double& hi, double& step) {
    if (lo > hi) std::swap(lo, hi);
    if (NearlyEqual(lo, hi)) {
        hi = lo + 1;
        step = 1.0;
    }
    if ((hi - lo) / 40 > step) step = (hi - lo) / 40;
}

// The grid runs while the value stays below 0.999 times the maximum. For a positive maximum that
// leaves out the line at the maximum itself (the plot is open at the top and on the right); for a
// negative one the line at the maximum is drawn.
bool BelowMax(double v, double max) {
    return 0.999 * max > v;
}

// A grid loop ends after at most 41 lines; the cap only guards against steps lost in the rounding of
// huge values.
constexpr int kMaxGridLines = 1000;

QRgb ToRgb(int packed) {
    return qRgb(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}

int ToPacked(QRgb rgb) {
    return TOChart::PackColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QPen GraphPen(int packed, int width) {
    // Round ends as the old raster pens had: consecutive segments then close without gaps, so the
    // fills cannot leak through the joints of an outline.
    return QPen(QColor(ToRgb(packed)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QString FormatLabel(double v, int decimals) {
    decimals = std::max(0, decimals);
    // A value that accumulated to a tiny negative number must not show as "-0".
    if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals)) v = 0.0;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(v, 'f', decimals);
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

struct Style {
    int line;
    int fill;
    int pen;
    bool lines;
    bool crosses;
};

// Graphs 1 to 3 are the envelope regions; the others only carry lines and crosses.
constexpr Style kStyles[TOChart::MaxGraphs] = {
    {TOChart::PureBlue, TOChart::FillColour1, 2, true, true},
    {TOChart::PureBlue, TOChart::FillColour2, 2, true, true},
    {TOChart::PureBlue, TOChart::FillColour3, 2, true, true},
    {TOChart::PackColour(0, 0, 0), TOChart::NoColour, 2, true, true},
    {TOChart::PackColour(0, 128, 128), TOChart::NoColour, 2, true, true},
    {TOChart::PackColour(128, 128, 128), TOChart::NoColour, 2, true, true},
    {TOChart::PackColour(0, 255, 255), TOChart::NoColour, 2, true, true},
    {TOChart::PackColour(128, 0, 0), TOChart::NoColour, 2, true, true},
    {TOChart::PackColour(0, 255, 0), TOChart::NoColour, 2, true, true},
    {TOChart::PackColour(128, 0, 128), TOChart::NoColour, 2, true, true},
};

// Text sizes are given in points; the rasters count 96 pixels to the inch whatever the screen.
constexpr int kDotsPerMeter96Dpi = 3780;

} // namespace

TOChart::TOChart() : TOChart(0, 0) {}

TOChart::TOChart(int width, int height)
    : points_(std::size_t(MaxGraphs) * MaxPoints), crosses_(std::size_t(MaxGraphs) * MaxPoints) {
    SetSize(width, height);
}

void TOChart::SetSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

void TOChart::SetPoint(int graph, int index, double x, double y) {
    if (!ValidGraph(graph) || !ValidIndex(index)) return;
    points_[Slot(graph, index)] = {float(x), float(y)};
}

void TOChart::SetCross(int graph, int index, double x, double y) {
    if (!ValidGraph(graph) || !ValidIndex(index)) return;
    crosses_[Slot(graph, index)] = {float(x), float(y)};
}

int TOChart::PointCount(int graph) const {
    return ValidGraph(graph) ? pointCount_[graph - 1] : 0;
}

void TOChart::SetPointCount(int graph, int count) {
    if (ValidGraph(graph)) pointCount_[graph - 1] = count;
}

int TOChart::CrossCount(int graph) const {
    return ValidGraph(graph) ? crossCount_[graph - 1] : 0;
}

void TOChart::SetCrossCount(int graph, int count) {
    if (ValidGraph(graph)) crossCount_[graph - 1] = count;
}

float TOChart::PointX(int graph, int index) const {
    return ValidGraph(graph) && ValidIndex(index) ? points_[Slot(graph, index)].x : 0.0f;
}

float TOChart::PointY(int graph, int index) const {
    return ValidGraph(graph) && ValidIndex(index) ? points_[Slot(graph, index)].y : 0.0f;
}

float TOChart::CrossX(int graph, int index) const {
    return ValidGraph(graph) && ValidIndex(index) ? crosses_[Slot(graph, index)].x : 0.0f;
}

float TOChart::CrossY(int graph, int index) const {
    return ValidGraph(graph) && ValidIndex(index) ? crosses_[Slot(graph, index)].y : 0.0f;
}

QString TOChart::LabelText(double value, int decimals) {
    return FormatLabel(value, decimals);
}

int TOChart::LabelPointSize(int w, int h) {
    return RoundPix(std::sqrt(double(w) * w + double(h) * h) / 55);
}

int TOChart::LineColour(int graph) {
    return ValidGraph(graph) ? kStyles[graph - 1].line : NoColour;
}

int TOChart::FillColour(int graph) {
    return ValidGraph(graph) ? kStyles[graph - 1].fill : NoColour;
}

int TOChart::PenWidth(int graph) {
    return ValidGraph(graph) ? kStyles[graph - 1].pen : 0;
}

int TOChart::PixelColour(const QImage& image, int x, int y) {
    if (!image.valid(x, y)) return NoColour;
    return ToPacked(image.pixel(x, y));
}

void TOChart::BorderFill(QImage& image, int x, int y, int fillColour, int borderColour) {
    if (!image.valid(x, y)) return;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_RGB32);
    // Pixels already of the fill colour count as filled: that is what ends the walk over a region.
    const QRgb fill = ToRgb(fillColour);
    const QRgb border = ToRgb(borderColour);
    const int w = image.width();
    const int h = image.height();
    uchar* const bits = image.bits();
    const qsizetype bpl = image.bytesPerLine();
    auto row = [&](int yy) { return reinterpret_cast<QRgb*>(bits + yy * bpl); };
    // Compare colours only, so that an image with an alpha channel fills the same way.
    auto open = [&](QRgb p) {
        p |= 0xFF000000u;
        return p != border && p != fill;
    };
    if (!open(row(y)[x])) return;

    // Span filling with an explicit stack: each entry is a run [x1, x2] of the row above or below a
    // filled run (dy tells which way the walk goes) that still has to be looked at. Deep recursion
    // over a 1600 x 1200 raster would overflow the stack.
    struct Span {
        int x1, x2, y, dy;
    };
    std::vector<Span> stack;
    stack.reserve(256);
    stack.push_back({x, x, y, 1});
    stack.push_back({x, x, y - 1, -1});
    while (!stack.empty()) {
        Span s = stack.back();
        stack.pop_back();
        if (s.y < 0 || s.y >= h) continue;
        QRgb* const r = row(s.y);
        int x1 = s.x1;
        int left = x1;
        if (open(r[left])) {
            while (left > 0 && open(r[left - 1])) {
                r[left - 1] = fill;
                --left;
            }
            if (left < x1) stack.push_back({left, x1 - 1, s.y - s.dy, -s.dy});
        }
        while (x1 <= s.x2) {
            while (x1 < w && open(r[x1])) {
                r[x1] = fill;
                ++x1;
            }
            if (x1 > left) stack.push_back({left, x1 - 1, s.y + s.dy, s.dy});
            if (x1 - 1 > s.x2) stack.push_back({s.x2 + 1, x1 - 1, s.y - s.dy, -s.dy});
            ++x1;
            while (x1 < s.x2 && !open(r[x1]))
                ++x1;
            left = x1;
        }
    }
}

void TOChart::NormaliseRanges() {
    NormaliseAxis(yMin_, yMax_, yStep_);
    NormaliseAxis(xMin_, xMax_, xStep_);
}

void TOChart::LimitScale() {
    if (scale_ == 0) scale_ = 1;
    if (scale_ > MaxScale) scale_ = MaxScale;
    // A very wide or tall control would round the factor down to 0 and leave no raster at all.
    if (int(scale_) * width_ > 1600) scale_ = quint16(std::max(1, RoundPix(1600.0 / width_)));
    if (int(scale_) * height_ > 1200) scale_ = quint16(std::max(1, RoundPix(1200.0 / height_)));
}

int TOChart::PixelX(double x) const {
    return RoundPix((x - xMin_) * lay_.kx + 0.13 * lay_.W);
}

int TOChart::PixelY(double y) const {
    return lay_.py0 - RoundPix((y - yMin_) * lay_.ky + 0.28 * lay_.H);
}

bool TOChart::InRange(const Pt& p) const {
    const double x = p.x;
    const double y = p.y;
    return xMin_ <= x && x <= xMax_ && yMin_ <= y && y <= yMax_;
}

int TOChart::UsableCount(const int* counts, int graph) const {
    return std::clamp(counts[graph - 1], 0, int(MaxPoints));
}

int TOChart::LastProbingGraph(int graphs) const {
    int last = 0;
    for (int i = 1; i <= graphs; ++i) {
        if (!kStyles[i - 1].crosses || kStyles[i - 1].pen * scale_ <= 0) continue;
        const int n = UsableCount(crossCount_, i);
        for (int k = 1; k <= n; ++k) {
            if (InRange(crosses_[Slot(i, k)])) {
                last = i;
                break;
            }
        }
    }
    return last;
}

bool TOChart::Umriss(int graph) const {
    if (!ValidGraph(graph)) return false;
    const Style& style = kStyles[graph - 1];
    const int n = UsableCount(pointCount_, graph);
    if (!style.lines || n < 2) return false;
    if (style.fill == NoColour) return true;
    // Three distinct points are enough: the question is only whether there is an area at all.
    const Pt& a = points_[Slot(graph, 1)];
    int b = 0;
    for (int j = 2; j <= n; ++j) {
        const Pt& p = points_[Slot(graph, j)];
        if (p.x == a.x && p.y == a.y) continue;
        if (b == 0) {
            b = j;
            continue;
        }
        const Pt& q = points_[Slot(graph, b)];
        if (p.x != q.x || p.y != q.y) return true;
    }
    return false;
}

void TOChart::DrawGraph(int graph) {
    const Style& style = kStyles[graph - 1];
    // A graph with a fill but no area is neither outlined nor filled (see Umriss).
    const bool flaeche = style.fill == NoColour || Umriss(graph);
    const int penWidth = int(scale_) * style.pen;
    const QPen pen = GraphPen(style.line, penWidth);
    // The fill seed: set from the first point below (a graph is only filled when it has an outline).
    int seedX = 0;
    int seedY = 0;

    const int n = UsableCount(pointCount_, graph);
    if (n >= 2 && style.lines && flaeche) {
        QPainter painter;
        if (!plot_.isNull() && penWidth > 0) {
            painter.begin(&plot_);
            painter.setPen(pen);
        }
        for (int j = 1; j < n; ++j) {
            const Pt& a = points_[Slot(graph, j)];
            const Pt& b = points_[Slot(graph, j + 1)];
            const int ax = PixelX(a.x);
            const int ay = PixelY(a.y);
            // The region to fill is the one just up and left of the first point, whether or not the
            // first segment is visible.
            if (j == 1) {
                seedX = ax - 10;
                seedY = ay - 10;
            }
            // A segment with an end outside the ranges is left out whole.
            if (painter.isActive() && InRange(a) && InRange(b))
                painter.drawLine(ax, ay, PixelX(b.x), PixelY(b.y));
        }
    }

    if (style.fill != NoColour && flaeche) BorderFill(plot_, seedX, seedY, style.fill, PureBlue);

    const int crosses = UsableCount(crossCount_, graph);
    if (crosses > 0 && style.crosses && penWidth > 0) {
        QPainter painter;
        if (!plot_.isNull()) {
            painter.begin(&plot_);
            painter.setPen(pen);
        }
        for (int k = 1; k <= crosses; ++k) {
            const Pt& c = crosses_[Slot(graph, k)];
            if (!InRange(c)) continue;
            const int cx = PixelX(c.x);
            const int cy = PixelY(c.y);
            // Read before the cross covers the point: the colour tells the region it lies in.
            farbeKreuz_ = PixelColour(plot_, cx, cy);
            kreuzGeprobt_ = true;
            // The cross grows with the raster like the pens do, so that a picture drawn at a finer
            // scale for printing shows it at the size the window does.
            const int halb = 4 * int(scale_);
            if (painter.isActive()) {
                painter.drawLine(cx - halb, cy - halb, cx + halb, cy + halb);
                painter.drawLine(cx + halb, cy - halb, cx - halb, cy + halb);
            }
        }
    }
}

void TOChart::DrawGrid(QImage& grid) const {
    QPainter painter(&grid);
    const auto gridPen = [&](bool edge) {
        return edge ? QPen(Qt::black, 2 * scale_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                    : QPen(QColor(192, 192, 192), scale_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    // Text needs the font database of a GUI application; a headless tool gets the grid without labels.
    const int pointSize = LabelPointSize(lay_.w, lay_.h);
    const bool labels = pointSize > 0 && qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (labels) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(pointSize);
        font.setBold(false);
        font.setItalic(false);
        painter.setFont(font);
    }
    const QFontMetrics* fm = nullptr;
    std::optional<QFontMetrics> metrics;
    if (labels) fm = &metrics.emplace(painter.fontMetrics());
    auto drawLabel = [&](const QString& text, int left, int top) {
        painter.setPen(Qt::black);
        painter.drawText(left, top + fm->ascent(), text);
    };

    const int left = PixelX(xMin_);
    const int right = PixelX(xMax_);
    double y = yMin_;
    int lines = 0;
    do {
        const int py = PixelY(y);
        painter.setPen(gridPen(NearlyEqual(y, yMin_) || NearlyEqual(y, yMax_)));
        painter.drawLine(left, py, right, py);
        if (labels) {
            const QString text = LabelText(y, noYDecimals_);
            drawLabel(text, left - fm->horizontalAdvance(text) - 5, py - RoundPix(fm->height() / 2.0));
        }
        y += yStep_;
    } while (BelowMax(y, yMax_) && ++lines < kMaxGridLines);

    const int bottom = PixelY(yMin_);
    const int top = PixelY(yMax_);
    double x = xMin_;
    lines = 0;
    do {
        const int px = PixelX(x);
        painter.setPen(gridPen(NearlyEqual(x, xMin_) || NearlyEqual(x, xMax_)));
        painter.drawLine(px, bottom, px, top);
        if (labels) {
            const QString text = LabelText(x, noXDecimals_);
            drawLabel(text, px - RoundPix(fm->horizontalAdvance(text) / 2.0),
                      bottom + RoundPix(fm->height() / 8.0));
        }
        x += xStep_;
    } while (BelowMax(x, xMax_) && ++lines < kMaxGridLines);
}

void TOChart::Draw() {
    NormaliseRanges();
    LimitScale();
    kreuzGeprobt_ = false;

    lay_ = Layout{};
    lay_.w = int(scale_) * width_;
    lay_.h = int(scale_) * height_;
    if (lay_.w > 0 && lay_.h > 0) {
        // The raster of the previous drawing is reused when its size fits: only its content is new.
        if (plot_.size() != QSize(lay_.w, lay_.h) || plot_.format() != QImage::Format_RGB32)
            plot_ = QImage(lay_.w, lay_.h, QImage::Format_RGB32);
        plot_.fill(0xFFFFFFFFu);
    } else {
        plot_ = QImage();
    }
    lay_.W = RoundPix(0.85 * lay_.w);
    lay_.H = RoundPix(0.75 * lay_.h);
    lay_.kx = lay_.W / (xMax_ - xMin_);
    lay_.ky = lay_.H / (yMax_ - yMin_);
    lay_.py0 = RoundPix(lay_.H / 0.7);

    const int graphs = std::clamp(noGraphs_, 0, int(MaxGraphs));
    // Graphs after the last probed cross cannot change what the probe reads.
    const int last = probeOnly_ ? LastProbingGraph(graphs) : graphs;
    for (int i = 1; i <= last; ++i)
        DrawGraph(i);

    if (probeOnly_) return;

    if (plot_.isNull()) {
        picture_ = QImage();
        druckbild_ = QImage();
        return;
    }
    QImage grid(lay_.w, lay_.h, QImage::Format_RGB32);
    grid.setDotsPerMeterX(kDotsPerMeter96Dpi);
    grid.setDotsPerMeterY(kDotsPerMeter96Dpi);
    grid.fill(0xFFFFFFFFu);
    DrawGrid(grid);
    // Grid and labels show through the fills, darkened; white plot pixels leave the grid as it is.
    for (int yy = 0; yy < lay_.h; ++yy) {
        QRgb* g = reinterpret_cast<QRgb*>(grid.scanLine(yy));
        const QRgb* p = reinterpret_cast<const QRgb*>(plot_.constScanLine(yy));
        for (int xx = 0; xx < lay_.w; ++xx)
            g[xx] &= p[xx];
    }
    if (scale_ == 1) {
        picture_ = grid;
    } else {
        picture_ = grid.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture_.setDotsPerMeterX(kDotsPerMeter96Dpi);
        picture_.setDotsPerMeterY(kDotsPerMeter96Dpi);
    }
    druckbild_ = std::move(grid);
}
