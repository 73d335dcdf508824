// The pictures of the tree's root nodes, drawn by the program itself.
#include "Start.h"
#include "StartIntern.h"

#include "Stil.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QPixmap TFrmMenue::wurzelBild(int gruppe) const {
    // The pictures of the five root nodes are part of the program: a stylised machine per family.
    QPixmap p(457, 319);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grad(0, 0, 0, 319);
    grad.setColorAt(0, QColor(250, 252, 255));
    grad.setColorAt(1, FensterBlau());
    g.setBrush(grad);
    g.setPen(QPen(QColor(0, 120, 190), 2));
    g.drawRoundedRect(QRectF(4, 4, 449, 311), 14, 14);
    QColor koerper = gruppe == -1   ? QColor(0, 189, 242)
                     : gruppe == 65 ? QColor(90, 110, 130)
                     : gruppe == 38 ? QColor(40, 90, 160)
                     : gruppe == 39 ? QColor(180, 60, 40)
                                    : QColor(20, 130, 90);
    if (gruppe == -1) {
        // Search: a magnifier over a capacity curve.
        g.setPen(QPen(QColor(0, 90, 150), 4));
        QPainterPath kurve;
        kurve.moveTo(60, 250);
        kurve.cubicTo(140, 240, 220, 140, 380, 90);
        g.setBrush(Qt::NoBrush);
        g.drawPath(kurve);
        g.setPen(QPen(QColor(40, 40, 40), 10));
        g.setBrush(QColor(200, 235, 255, 150));
        g.drawEllipse(QPointF(250, 150), 60, 60);
        g.drawLine(QPointF(292, 192), QPointF(350, 250));
    } else {
        g.setPen(QPen(koerper.darker(150), 3));
        g.setBrush(koerper);
        g.drawRoundedRect(QRectF(110, 110, 230, 120), 25, 25);
        g.setBrush(koerper.lighter(140));
        g.drawRect(QRectF(150, 80, 40, 30));
        g.drawRect(QRectF(260, 80, 40, 30));
        g.setBrush(QColor(60, 60, 60));
        g.drawRect(QRectF(130, 230, 190, 18));
        if (gruppe == 38 || gruppe == 65 || gruppe == 39) {
            g.setBrush(QColor(200, 200, 200));
            g.drawEllipse(QPointF(360, 170), 28, 28); // the shaft end of an open machine
        }
    }
    return p;
}
