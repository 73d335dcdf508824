#include "OChartWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

TOChartWidget::TOChartWidget(QWidget* parent) : QWidget(parent) {
    chart_.SetSize(width(), height());
    // The picture covers the whole widget; nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TOChartWidget::Draw() {
    chart_.Draw();
    update();
}

QSize TOChartWidget::sizeHint() const {
    // The envelope page's chart.
    return QSize(342, 244);
}

void TOChartWidget::resizeEvent(QResizeEvent* event) {
    // Only the size changes here: a redraw is the window's business, since it also moves FarbeKreuz.
    chart_.SetSize(event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

void TOChartWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    const QImage& picture = chart_.Picture();
    if (picture.isNull()) return;
    // Until the next drawing, a picture of the old size is stretched over the widget.
    if (picture.size() == size())
        painter.drawImage(0, 0, picture);
    else
        painter.drawImage(rect(), picture);
}
