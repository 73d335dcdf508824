// The chart control on a window: shows the picture of a TOChart and keeps the chart the size of the
// widget. All drawing and the probe live in TOChart; the window code calls Chart() for the model and
// Draw() when it has set it.
#pragma once

#include "OCHART.h"

#include <QWidget>

class TOChartWidget : public QWidget {
    Q_OBJECT

public:
    explicit TOChartWidget(QWidget* parent = nullptr);

    TOChart& Chart() { return chart_; }
    const TOChart& Chart() const { return chart_; }

    // Draws the chart and shows the new picture.
    void Draw();

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TOChart chart_;
};
