/*
 * Paints one product picture, dimension drawing or logo with QPainter and writes it to the picture
 * folder. BildZeichnen chooses the canvas size from the kind of picture, works out family and
 * variant, hands the canvas to the matching painter and saves the result. Shapes are placed mostly
 * as fractions of the rectangle they are given, so the same compressor serves large photos and
 * small group icons. The painter's pen, brush and font carry over from one helper to the next, so
 * each step sets what it needs, and later shapes cover earlier ones.
 */
#include "Bilder.h"

#include "Defs.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace demodaten {

namespace {

// The size is in pixels, not points, so text keeps its proportion to the image whatever the screen
// resolution. It is rounded and held at 6 or more: a logo 80 high asks for 80 * 0.38 = 30.4 and
// gets 30.
QFont Schrift(double punkte, bool fett) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(6, static_cast<int>(std::lround(punkte))));
    f.setBold(fett);
    return f;
}

// Body colours of the series, as the maker paints them.
QColor Lack(const QString& familie) {
    if (familie == QLatin1String("QM") || familie == QLatin1String("UQM") || familie == QLatin1String("VQM"))
        return {70, 104, 140};
    if (familie == QLatin1String("J") || familie == QLatin1String("JRX")) return {128, 42, 38};
    if (familie == QLatin1String("W")) return {60, 62, 66};
    if (familie == QLatin1String("QNW")) return {48, 96, 88};
    // Families not named above end here, among them QN, the fallback for groups in BildZeichnen.
    return {64, 112, 72};
}

// Shades from light at the top to dark at the bottom. The gradient is tied to the coordinates of
// r, so a brush must be made for the very shape it fills; reused elsewhere it would show the wrong
// part of the shading.
QBrush Metall(const QRectF& r, QColor c) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(0.45, c);
    g.setColorAt(1, c.darker(160));
    return g;
}

// One compressor body in `r`: motor housing on the left, crankcase with cylinder heads on the
// right; open compressors show a shaft with a pulley instead of the motor, vehicle compressors a
// clutch disc.
void Verdichter(QPainter& p, const QRectF& r, const QString& familie, bool luft) {
    const QColor c = Lack(familie);
    // Scales the outline with the body but keeps it at least one unit wide: a body 340 wide gets
    // 1.7, one 87 wide gets 1.
    p.setPen(QPen(c.darker(220), std::max(1.0, r.width() / 200)));
    const bool offen = familie == QLatin1String("J") || familie == QLatin1String("JRX");
    const bool fahrzeug = familie == QLatin1String("W");
    const double w = r.width(), h = r.height();

    // Crankcase.
    const QRectF gehaeuse(r.left() + w * (offen || fahrzeug ? 0.22 : 0.42), r.top() + h * 0.38,
                          w * (fahrzeug ? 0.62 : 0.5), h * 0.5);
    p.setBrush(Metall(gehaeuse, c));
    p.drawRoundedRect(gehaeuse, h * 0.06, h * 0.06);
    // Cylinder heads.
    const int koepfe = fahrzeug ? 2 : 3;
    // The heads start at 0.08, 0.39 and 0.70 of the crankcase width and are 0.26 wide, which
    // leaves gaps of 0.05 and ends at 0.96. They reach down to 0.40 of the height while the
    // crankcase begins at 0.38, so no gap shows between them.
    for (int i = 0; i < koepfe; ++i) {
        const QRectF kopf(gehaeuse.left() + gehaeuse.width() * (0.08 + 0.31 * i), r.top() + h * 0.16,
                          gehaeuse.width() * 0.26, h * 0.24);
        p.setBrush(Metall(kopf, c.lighter(115)));
        p.drawRoundedRect(kopf, h * 0.03, h * 0.03);
        // Three fins at a quarter, half and three quarters of the head, each kept 2 units off its
        // sides.
        for (int f = 1; f < 4; ++f)
            p.drawLine(QPointF(kopf.left() + 2, kopf.top() + kopf.height() * f / 4),
                       QPointF(kopf.right() - 2, kopf.top() + kopf.height() * f / 4));
    }
    if (offen || fahrzeug) {
        // Shaft and pulley (open) or clutch (vehicle).
        const double y = gehaeuse.center().y();
        p.setBrush(QColor(150, 150, 150));
        // The shaft ends at the crankcase's left edge and is centred on its middle height: 0.03 of
        // the height above y and 0.03 below.
        p.drawRect(QRectF(r.left() + w * 0.1, y - h * 0.03, gehaeuse.left() - r.left() - w * 0.1, h * 0.06));
        const double rad = h * (fahrzeug ? 0.24 : 0.3);
        QRadialGradient g(QPointF(r.left() + w * 0.1, y), rad);
        g.setColorAt(0, QColor(200, 200, 200));
        g.setColorAt(1, QColor(90, 90, 90));
        p.setBrush(g);
        // Squeezing the horizontal radius to 0.45 makes the disc look turned towards the viewer.
        // It is drawn after the shaft and covers its end.
        p.drawEllipse(QPointF(r.left() + w * 0.1, y), rad * 0.45, rad);
        // The smaller inner disc turns the pulley into a clutch; it uses the same gradient brush.
        if (fahrzeug) p.drawEllipse(QPointF(r.left() + w * 0.1, y), rad * 0.2, rad * 0.45);
    } else {
        // Motor housing, with cooling fins on air-cooled motors.
        const QRectF motor(r.left() + w * 0.06, r.top() + h * 0.42, w * 0.38, h * 0.42);
        // The motor spans 0.06 to 0.44 of the width and the crankcase starts at 0.42, so the two
        // overlap and look joined.
        p.setBrush(Metall(motor, c));
        p.drawRoundedRect(motor, h * 0.2, h * 0.2);
        // Eight fins at the ninths of the motor width, so none falls on the rounded ends' outer
        // edges.
        if (luft)
            for (int i = 1; i < 9; ++i)
                p.drawLine(QPointF(motor.left() + motor.width() * i / 9, motor.top() + 3),
                           QPointF(motor.left() + motor.width() * i / 9, motor.bottom() - 3));
        // Terminal box.
        const QRectF kasten(motor.left() + motor.width() * 0.3, motor.top() - h * 0.1, motor.width() * 0.35,
                            h * 0.12);
        // The box reaches 0.02 of the height into the motor, so it seems to sit on it.
        p.setBrush(Metall(kasten, QColor(50, 50, 50)));
        p.drawRect(kasten);
    }
    // Shut-off valves.
    p.setBrush(QColor(190, 160, 60));
    // Drawn last so that the valves lie on top of the crankcase: one at its upper right, one at
    // its lower left.
    p.drawRect(QRectF(gehaeuse.right() - w * 0.04, gehaeuse.top() - h * 0.1, w * 0.05, h * 0.12));
    p.drawRect(QRectF(gehaeuse.left() + w * 0.02, gehaeuse.bottom() - h * 0.02, w * 0.05, h * 0.08));
}

// The whole product: one compressor, two on a frame (duplex), on a receiver (set) or beside a
// condenser with fan (condensing unit).
void Produkt(QPainter& p, const QRectF& r, const QString& familie, int variante) {
    // True for UQM and VQM too, since the letters may stand anywhere in the name. It adds fins
    // only where a motor is drawn.
    const bool luft = familie.contains(QLatin1String("QM"));
    const QPen rahmenStift(QColor(40, 40, 40), std::max(1.0, r.width() / 150));
    switch (variante) {
    case 1: { // duplex
        // Each compressor takes 0.52 of the width and the second is shifted by 0.48, so the pair
        // ends exactly at the right edge and the second covers a strip of 0.04 of the first.
        const QRectF a(r.left(), r.top(), r.width() * 0.52, r.height() * 0.85);
        Verdichter(p, a, familie, luft);
        Verdichter(p, a.translated(r.width() * 0.48, 0), familie, luft);
        // Verdichter leaves its own pen behind, so the frame pen has to be set after both calls.
        p.setPen(rahmenStift);
        p.setBrush(QColor(80, 80, 80));
        p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.84, r.width(), r.height() * 0.06));
        break;
    }
    case 2: { // set with receiver
        Verdichter(p, QRectF(r.left() + r.width() * 0.1, r.top(), r.width() * 0.8, r.height() * 0.72),
                   familie, luft);
        const QRectF sammler(r.left() + r.width() * 0.08, r.top() + r.height() * 0.76, r.width() * 0.84,
                             r.height() * 0.14);
        p.setPen(rahmenStift);
        p.setBrush(Metall(sammler, QColor(120, 120, 125)));
        // A corner radius of half the height gives the receiver fully round ends.
        p.drawRoundedRect(sammler, sammler.height() / 2, sammler.height() / 2);
        p.setBrush(QColor(80, 80, 80));
        p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.9, r.width(), r.height() * 0.05));
        break;
    }
    case 3: { // condensing unit
        const QRectF kond(r.left() + r.width() * 0.6, r.top() + r.height() * 0.05, r.width() * 0.38,
                          r.height() * 0.85);
        p.setPen(rahmenStift);
        p.setBrush(Metall(kond, QColor(175, 178, 182)));
        p.drawRect(kond);
        for (int i = 1; i < 12; ++i)
            p.drawLine(QPointF(kond.left() + 3, kond.top() + kond.height() * i / 12),
                       QPointF(kond.right() - 3, kond.top() + kond.height() * i / 12));
        const double rad = kond.width() * 0.36;
        // The alpha of 200 lets the condenser's lines shine through the fan opening.
        p.setBrush(QColor(60, 60, 60, 200));
        p.drawEllipse(kond.center(), rad, rad);
        // Five blades, 72 degrees apart, from the hub to the rim.
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5;
            p.drawLine(kond.center(), kond.center() + QPointF(std::cos(a) * rad, std::sin(a) * rad));
        }
        // Ends at 0.58 of the width, short of the condenser that starts at 0.6.
        Verdichter(p, QRectF(r.left(), r.top() + r.height() * 0.2, r.width() * 0.58, r.height() * 0.68),
                   familie, luft);
        p.setBrush(QColor(80, 80, 80));
        p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.9, r.width(), r.height() * 0.05));
        break;
    }
    default:
        // Variant 0, and a number without a case of its own, shows a single compressor filling the
        // whole rectangle.
        Verdichter(p, r, familie, luft);
    }
}

void Hintergrund(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(246, 248, 251));
    g.setColorAt(1, QColor(206, 214, 226));
    p.fillRect(r, g);
}

// Leaves its font and pen set on the painter, so a caller that goes on drawing lines must set its
// pen again. Long text is wrapped within r, whatever the alignment.
void Text(QPainter& p, const QRectF& r, const QString& t, double groesse, bool fett, QColor farbe,
          int ausrichtung = Qt::AlignCenter) {
    p.setFont(Schrift(groesse, fett));
    p.setPen(farbe);
    p.drawText(r, ausrichtung | Qt::TextWordWrap, t);
}

// Draws a dimension line with a head at both ends. Pen and brush come from the caller; the heads
// are filled with the brush that is set.
void Pfeil(QPainter& p, QPointF a, QPointF b) {
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double l = std::hypot(d.x(), d.y());
    // Without a length there is no direction, and the division below would be by zero.
    if (l == 0) return;
    // e points from a to b with length 1 and n stands at right angles to it. From (0,0) to (100,0)
    // the heads have their tips on the ends and their bases at x = 7 and x = 93, 2.5 to either
    // side of the line.
    const QPointF e = d / l, n(-e.y(), e.x());
    for (const auto& [von, nach] : {std::pair{a, e}, std::pair{b, -e}}) {
        QPolygonF spitze;
        spitze << von << von + nach * 7 + n * 2.5 << von + nach * 7 - n * 2.5;
        p.drawPolygon(spitze);
    }
}

// A dimension drawing: side view outline with the main measures and a title block.
void Masszeichnung(QPainter& p, const QRectF& r, const Bildauftrag& b) {
    p.fillRect(r, Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPen linie(Qt::black, 1.4), duenn(Qt::black, 0.8);
    // On a 400 by 300 canvas the view is 290 by 180. The 60 left free on the right take the height
    // measure, the 80 below take the length measure and the title block.
    const QRectF ansicht(r.left() + 50, r.top() + 40, r.width() - 110, r.height() - 120);
    // Outline: the same shapes as the photo, drawn as lines only.
    p.setPen(linie);
    p.setBrush(Qt::NoBrush);
    const double w = ansicht.width(), h = ansicht.height();
    // W counts as open here, so it gets the same shaft, disc and three heads as J, unlike in
    // Verdichter.
    const bool offen = b.familie == QLatin1String("J") || b.familie == QLatin1String("JRX") ||
                       b.familie == QLatin1String("W");
    const QRectF gehaeuse(ansicht.left() + w * (offen ? 0.22 : 0.42), ansicht.top() + h * 0.38, w * 0.5,
                          h * 0.5);
    p.drawRect(gehaeuse);
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(gehaeuse.left() + gehaeuse.width() * (0.08 + 0.31 * i), ansicht.top() + h * 0.16,
                          gehaeuse.width() * 0.26, h * 0.22));
    if (offen) {
        p.drawRect(QRectF(ansicht.left() + w * 0.05, gehaeuse.center().y() - 5,
                          gehaeuse.left() - ansicht.left() - w * 0.05, 10));
        p.drawEllipse(QPointF(ansicht.left() + w * 0.06, gehaeuse.center().y()), w * 0.04, h * 0.28);
    } else {
        p.drawRoundedRect(QRectF(ansicht.left() + w * 0.04, ansicht.top() + h * 0.42, w * 0.4, h * 0.42), 10,
                          10);
    }
    // Base for the set and the condensing unit. Duplex, variant 1, shows no second body here; it
    // differs only in the longer measure below.
    if (b.variante >= 2) p.drawRect(QRectF(ansicht.left(), ansicht.bottom() - h * 0.08, w, h * 0.08));
    // Centre lines.
    p.setPen(QPen(Qt::black, 0.6, Qt::DashDotLine));
    p.drawLine(QPointF(ansicht.left() - 10, gehaeuse.center().y()),
               QPointF(ansicht.right() + 10, gehaeuse.center().y()));
    // Measures: length below, height on the right, from the size number.
    int nr = 0;
    // Joins all digits of the title into one number, so "4/12" would count as 412. A title without
    // digits leaves 0 and gets the smallest measures.
    for (const QChar ch : b.titel)
        if (ch.isDigit()) nr = nr * 10 + ch.digitValue();
    // The measures come from the number, not from the drawn outline, which is the same size for
    // all. For 24 the remainder is 4: length 380 + 240 = 620, or 1120 as duplex, and height 260 +
    // 140 = 400.
    const int laenge = 380 + 60 * (nr % 20) + (b.variante == 1 ? 500 : 0);
    const int hoehe = 260 + 35 * (nr % 20);
    p.setPen(duenn);
    // Pfeil fills its heads with this brush.
    p.setBrush(Qt::black);
    const double yM = ansicht.bottom() + 22;
    // The extension lines begin 4 below the outline and run 4 past the dimension line.
    p.drawLine(QPointF(ansicht.left(), ansicht.bottom() + 4), QPointF(ansicht.left(), yM + 4));
    p.drawLine(QPointF(ansicht.right(), ansicht.bottom() + 4), QPointF(ansicht.right(), yM + 4));
    Pfeil(p, QPointF(ansicht.left(), yM), QPointF(ansicht.right(), yM));
    Text(p, QRectF(ansicht.left(), yM - 16, w, 14), QString::number(laenge), 11, false, Qt::black);
    const double xM = ansicht.right() + 24;
    // Text has replaced the thin pen by its own.
    p.setPen(duenn);
    p.drawLine(QPointF(ansicht.right() + 4, ansicht.top() + h * 0.16),
               QPointF(xM + 4, ansicht.top() + h * 0.16));
    p.drawLine(QPointF(ansicht.right() + 4, ansicht.bottom()), QPointF(xM + 4, ansicht.bottom()));
    // The height runs from the top of the cylinder heads, at 0.16 of the view, to the bottom of
    // the view.
    Pfeil(p, QPointF(xM, ansicht.top() + h * 0.16), QPointF(xM, ansicht.bottom()));
    // The origin moves to the middle of the measure and turns, so the number reads upwards along
    // the line. Without restore, everything drawn afterwards would be turned too.
    p.save();
    p.translate(xM + 14, ansicht.center().y());
    p.rotate(-90);
    Text(p, QRectF(-40, -8, 80, 14), QString::number(hoehe), 11, false, Qt::black);
    p.restore();
    // Connections.
    Text(p, QRectF(gehaeuse.right() - 30, ansicht.top(), 40, 14), QStringLiteral("SL"), 10, true, Qt::black);
    Text(p, QRectF(gehaeuse.left() - 10, ansicht.top(), 40, 14), QStringLiteral("DL"), 10, true, Qt::black);
    // Title block.
    p.setPen(linie);
    // The black brush for the arrowheads is still set and would fill the title block and the outer
    // frame.
    p.setBrush(Qt::NoBrush);
    const QRectF kopf(r.right() - 170, r.bottom() - 42, 160, 32);
    p.drawRect(kopf);
    p.drawLine(QPointF(kopf.left(), kopf.center().y()), QPointF(kopf.right(), kopf.center().y()));
    // Each half of the block is 16 high; the adjusted rectangles keep the two lines of text apart.
    Text(p, kopf.adjusted(0, 0, 0, -kopf.height() / 2), QStringLiteral("OSTREL"), 11, true, Qt::black);
    Text(p, kopf.adjusted(0, kopf.height() / 2, 0, 0), b.titel + QStringLiteral("   mm"), 10, false,
         Qt::black);
    p.drawRect(r.adjusted(4, 4, -5, -5));
}

void Logo(QPainter& p, const QRectF& r, const QString& kurz) {
    p.fillRect(r, Qt::white);
    const QColor farbe = kurz == QLatin1String("CE")    ? QColor(0, 51, 153)
                         : kurz == QLatin1String("EAC") ? QColor(20, 20, 20)
                         : kurz == QLatin1String("UL")  ? QColor(200, 16, 46)
                                                        : QColor(196, 30, 58);
    p.setPen(QPen(farbe, 5));
    p.setBrush(Qt::NoBrush);
    if (kurz == QLatin1String("UL"))
        p.drawEllipse(r.center(), r.height() * 0.4, r.height() * 0.4);
    else
        p.drawRoundedRect(r.adjusted(8, 8, -8, -8), 10, 10);
    // The text size follows the height of the logo, so another canvas size needs no change here.
    Text(p, r, kurz, r.height() * 0.38, true, farbe);
}

} // namespace

// Draws the picture b asks for and saves it under its file name in the folder pics. Throws
// SelkonError when the file cannot be written.
void BildZeichnen(const Bildauftrag& b, const QString& pics) {
    QSize groesse(400, 300);
    if (b.art == Bildauftrag::GruppeKlein) groesse = {99, 90};
    if (b.art == Bildauftrag::Logo) groesse = {120, 80};
    if (b.art == Bildauftrag::Start) groesse = {400, 280};
    // A new QImage holds undefined pixels. Each painter called below first fills the whole area,
    // and one added for a new kind has to do the same.
    QImage bild(groesse, QImage::Format_RGB32);
    const QRectF r(QPointF(0, 0), QSizeF(groesse));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // Groups: the family letters and the picture variant follow from the group number.
    QString familie = b.familie;
    int variante = b.variante;
    // For these kinds b.variante carries a group number, not a variant, and b.familie is ignored.
    // Group 55, for instance, becomes family QM with variant 3, group 32 becomes J with variant 2,
    // and group 26 becomes QNW with variant 0.
    if (b.art == Bildauftrag::Gruppe || b.art == Bildauftrag::GruppeKlein || b.art == Bildauftrag::Start) {
        const int g = b.variante;
        familie = (g == 24 || g == 29 || g == 54 || g == 55) ? QStringLiteral("QM")
                  : (g == 31 || g == 32 || g == 38 || g == 51 || g == 63 || g == 23 || g == 65)
                      ? QStringLiteral("J")
                  : (g == 33 || g == 39 || g == 66) ? QStringLiteral("W")
                  : g == 26                         ? QStringLiteral("QNW")
                                                    : QStringLiteral("QN");
        // Uses the numbering of Produkt: 1 duplex, 2 set with receiver, 3 condensing unit, 0
        // single compressor.
        variante = (g == 29 || g == 30)                         ? 1
                   : (g == 54 || g == 56 || g == 32 || g == 63) ? 2
                   : (g == 55 || g == 57)                       ? 3
                                                                : 0;
    }

    switch (b.art) {
    case Bildauftrag::Foto:
        Hintergrund(p, r);
        Produkt(p, QRectF(30, 30, 340, 200), familie, variante);
        Text(p, QRectF(0, 246, 400, 40), b.titel, 22, true, QColor(30, 40, 60));
        break;
    case Bildauftrag::Masszeichnung:
        Masszeichnung(p, r, b);
        break;
    case Bildauftrag::Gruppe:
    case Bildauftrag::Start:
        Hintergrund(p, r);
        Produkt(p, QRectF(40, 20, 320, 190), familie, variante);
        // Measured from the bottom because the two kinds differ in height: the caption starts at
        // 230 on a canvas 300 high and at 210 on one 280 high, just where the product area ends.
        Text(p, QRectF(10, r.height() - 70, r.width() - 20, 60), b.titel, 18, true, QColor(14, 34, 69));
        break;
    case Bildauftrag::GruppeKlein:
        Hintergrund(p, r);
        // The small picture has no caption, so the product takes nearly the whole canvas.
        Produkt(p, QRectF(6, 10, 87, 62), familie, variante);
        break;
    case Bildauftrag::Logo:
        Logo(p, r, b.titel);
        break;
    }
    // Ends painting before the image is converted and saved, so all drawing has reached it.
    p.end();

    const QString pfad = PfadVerbinden(pics, b.datei);
    bool ok;
    // The start picture is stored as a bitmap with a palette of at most 256 colours; dithering
    // keeps its gradients from breaking into bands. The format is named in both calls, so the
    // file's extension does not decide it.
    if (b.art == Bildauftrag::Start)
        ok = bild.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither | Qt::PreferDither)
                 .save(pfad, "BMP");
    else
        ok = bild.save(pfad, "JPEG", 80);
    // save reports failure only through its result, for example when the folder does not exist.
    if (!ok) throw SelkonError(QStringLiteral("Cannot write picture %1").arg(pfad));
}

} // namespace demodaten
