#include "Bericht.h"

#include "Stil.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QtMath>
#include <algorithm>

namespace {

// Translation context of the report's own texts.
class Bericht {
    Q_DECLARE_TR_FUNCTIONS(Bericht)
};

class Zeichner {
public:
    Zeichner(QPainter& p, const QPagedPaintDevice& geraet, const TBerichtRaender& raender)
        : p_(p), mm_(geraet.logicalDpiX() / 25.4), mmY_(geraet.logicalDpiY() / 25.4), links_(raender.links) {}

    void Band(const TBerichtBand& band, double oben) {
        p_.setPen(QPen(Qt::black, 0.3 * mm_));
        p_.setBrush(Qt::NoBrush);
        for (const QLineF& l : band.linien)
            p_.drawLine(Punkt(l.p1(), oben), Punkt(l.p2(), oben));
        for (const QRectF& r : band.rahmen)
            p_.drawRect(Rechteck(r, oben));
        if (!band.bild.isNull()) {
            // The picture keeps its proportions, at the left and vertically centred in its place.
            const QRectF platz = Rechteck(band.bildRechteck, oben);
            QSizeF groesse = QSizeF(band.bild.size()).scaled(platz.size(), Qt::KeepAspectRatio);
            p_.drawImage(QRectF(platz.left(), platz.top() + (platz.height() - groesse.height()) / 2,
                                groesse.width(), groesse.height()),
                         band.bild);
        }
        for (const TBerichtFeld& f : band.felder) {
            if (f.text.isEmpty()) continue;
            QFont schrift = OstrelSchrift(0, f.fett);
            schrift.setPointSizeF(f.punkt);
            p_.setFont(schrift);
            p_.setPen(f.farbe);
            const QRectF r = Rechteck(f.rechteck, oben);
            // A text too long for its field ends in an ellipsis instead of running into the next column.
            const QString text = p_.fontMetrics().elidedText(f.text, Qt::ElideRight, qFloor(r.width()));
            p_.drawText(r, static_cast<int>(f.ausrichtung) | Qt::TextSingleLine, text);
        }
    }

private:
    QPointF Punkt(const QPointF& mm, double oben) const {
        return {(links_ + mm.x()) * mm_, (oben + mm.y()) * mmY_};
    }
    QRectF Rechteck(const QRectF& mm, double oben) const {
        return {Punkt(mm.topLeft(), oben), Punkt(mm.bottomRight(), oben)};
    }

    QPainter& p_;
    double mm_, mmY_; // device units per millimetre
    double links_;    // left margin, mm
};

void Zeichnen(const std::vector<TBerichtSeite>& seiten, QPainter& p, QPagedPaintDevice& geraet,
              const TBerichtRaender& raender) {
    const double hoehe = SeitenHoehe(geraet);
    Zeichner z(p, geraet, raender);
    for (const TBerichtSeite& seite : seiten) {
        if (&seite != &seiten.front()) geraet.newPage();
        double oben = raender.oben;
        z.Band(seite.kopf, oben);
        oben += seite.kopf.hoehe;
        for (const TBerichtBand& zeile : seite.daten) {
            z.Band(zeile, oben);
            oben += zeile.hoehe;
        }
        z.Band(seite.fuss, hoehe - raender.unten - seite.fuss.hoehe);
    }
}

} // namespace

TBerichtFeld* TBerichtBand::Feld(const QString& feldName) {
    const auto it = std::find_if(felder.begin(), felder.end(), [&](const TBerichtFeld& f) {
        return f.name.compare(feldName, Qt::CaseInsensitive) == 0;
    });
    return it == felder.end() ? nullptr : &*it;
}

const TBerichtFeld* TBerichtBand::Feld(const QString& feldName) const {
    return const_cast<TBerichtBand*>(this)->Feld(feldName);
}

void SeitenNummernEinsetzen(std::vector<TBerichtSeite>& seiten) {
    const QString gesamt = QString::number(seiten.size());
    for (TBerichtSeite& seite : seiten) {
        const QString nummer = QString::number(seite.nummer);
        const auto einsetzen = [&](TBerichtBand& band) {
            for (TBerichtFeld& f : band.felder)
                f.text.replace(QLatin1String("[Page#]"), nummer).replace(QLatin1String("[Pages#]"), gesamt);
        };
        einsetzen(seite.kopf);
        for (TBerichtBand& b : seite.daten)
            einsetzen(b);
        einsetzen(seite.fuss);
    }
}

QPageLayout A4OhneRaender() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

double SeitenHoehe(const QPagedPaintDevice& geraet) {
    return geraet.pageLayout().fullRect(QPageLayout::Millimeter).height();
}

void BerichtZeichnen(const std::vector<TBerichtSeite>& seiten, QPagedPaintDevice& geraet,
                     const TBerichtRaender& raender) {
    QPainter p(&geraet);
    if (!p.isActive()) return;
    p.setRenderHint(QPainter::Antialiasing);
    Zeichnen(seiten, p, geraet, raender);
}

bool BerichtPdf(const QString& datei, const QString& titel,
                const std::function<std::vector<TBerichtSeite>(double)>& vorbereiten,
                const TBerichtRaender& raender, QString* fehler) {
    const auto scheitern = [&](const QString& grund) {
        if (fehler)
            *fehler = Bericht::tr("Die Datei %1 kann nicht geschrieben werden: %2")
                          .arg(QDir::toNativeSeparators(datei), grund);
        return false;
    };
    // The PDF goes to a temporary file first, so a failed write leaves no half-written file behind.
    QSaveFile ausgabe(datei);
    if (!ausgabe.open(QIODevice::WriteOnly)) return scheitern(ausgabe.errorString());
    {
        QPdfWriter pdf(&ausgabe);
        pdf.setPageLayout(A4OhneRaender());
        pdf.setResolution(300);
        pdf.setCreator(QStringLiteral("Selkon"));
        pdf.setTitle(titel);
        QPainter p;
        if (!p.begin(&pdf)) return scheitern(Bericht::tr("Das PDF kann nicht angelegt werden."));
        p.setRenderHint(QPainter::Antialiasing);
        Zeichnen(vorbereiten(SeitenHoehe(pdf)), p, pdf, raender);
        if (!p.end()) return scheitern(Bericht::tr("Das PDF kann nicht abgeschlossen werden."));
    }
    if (!ausgabe.commit()) return scheitern(ausgabe.errorString());
    return true;
}
