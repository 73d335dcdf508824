#include "SuchDruck.h"

#include "Defs.h"
#include "OForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// Translation context of this file's texts.
class SuchDruck {
    Q_DECLARE_TR_FUNCTIONS(SuchDruck)
};

constexpr int kSpalten = 6;
constexpr double kBreite = TSuchBericht::kA4Breite - TSuchBericht::kRandLinks - TSuchBericht::kRandRechts;
constexpr double kKopfHoehe = 34, kZeilenHoehe = 6, kFussHoehe = 10;
constexpr double kRahmenOben = 24, kRahmenHoehe = 8;

// Column c (0..5) of the header frame and the data line: the type gets the wide first column, the
// five number columns share the rest. The texts keep 1.5 mm from the column edges.
QRectF Spalte(int c, double oben, double hoehe) {
    constexpr double erste = 62, innen = 1.5;
    constexpr double rest = (kBreite - erste) / (kSpalten - 1);
    const double links = c == 0 ? 0 : erste + (c - 1) * rest;
    const double breite = c == 0 ? erste : rest;
    return {links + innen, oben, breite - 2 * innen, hoehe};
}

Qt::Alignment SpaltenAusrichtung(int c) {
    return (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

QString Memo(int n) {
    return QStringLiteral("Memo%1").arg(n);
}

QPageLayout A4OhneRaender() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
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

QImage DruckLogo() {
    for (const QString& name :
         {QStringLiteral("Logo.bmp"), QStringLiteral("Logo.jpg"), QStringLiteral("Logo.png")}) {
        const QString pfad = BildDatei(name);
        if (pfad.isEmpty()) continue;
        QImage bild(pfad);
        if (bild.isNull()) continue;
        // About 300 dpi at the printed size is plenty; a larger picture only swells the PDF.
        if (bild.width() > 600) bild = bild.scaledToWidth(600, Qt::SmoothTransformation);
        return bild;
    }
    return {};
}

TSuchBericht::TSuchBericht(const QStringList& kopf, const std::vector<QStringList>& zeilen,
                           const QString& seiteText) {
    raster_.reserve(zeilen.size() + 1);
    raster_.push_back(kopf);
    raster_.insert(raster_.end(), zeilen.begin(), zeilen.end());

    TBerichtBand kopfBand;
    kopfBand.name = QStringLiteral("PageHeader1");
    kopfBand.hoehe = kKopfHoehe;
    kopfBand.bildRechteck = QRectF(0, 0, 60, 17);
    kopfBand.bild = DruckLogo();
    if (kopfBand.bild.isNull())
        kopfBand.felder.push_back({QStringLiteral("Hersteller"), kopfBand.bildRechteck,
                                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("OSTREL"), 22, true,
                                   CyanBlau()});
    kopfBand.linien.push_back(QLineF(0, 19.5, kBreite, 19.5));
    kopfBand.rahmen.push_back(QRectF(0, kRahmenOben, kBreite, kRahmenHoehe));
    for (int c = 0; c < kSpalten; ++c)
        kopfBand.felder.push_back(
            {Memo(1 + c), Spalte(c, kRahmenOben, kRahmenHoehe), SpaltenAusrichtung(c), QString(), 10, true});

    TBerichtBand daten;
    daten.name = QStringLiteral("MasterData1");
    daten.hoehe = kZeilenHoehe;
    for (int c = 0; c < kSpalten; ++c)
        daten.felder.push_back({Memo(7 + c), Spalte(c, 0, kZeilenHoehe), SpaltenAusrichtung(c), QString()});

    TBerichtBand fuss;
    fuss.name = QStringLiteral("PageFooter1");
    fuss.hoehe = kFussHoehe;
    fuss.linien.push_back(QLineF(0, 2, kBreite, 2));
    fuss.felder.push_back(
        {Memo(13), QRectF(0, 3, kBreite - 16, 6), Qt::AlignRight | Qt::AlignVCenter, QString(), 9});
    fuss.felder.push_back(
        {Memo(14), QRectF(kBreite - 14.5, 3, 14.5, 6), Qt::AlignLeft | Qt::AlignVCenter, QString(), 9});

    baender_ = {std::move(kopfBand), std::move(daten), std::move(fuss)};

    TBerichtBand* pageHeader = Band(QStringLiteral("pageheader1"));
    TBerichtBand* masterData = Band(QStringLiteral("masterdata1"));
    TBerichtBand* pageFooter = Band(QStringLiteral("pagefooter1"));

    // Header cells of the grid's columns; columns the grid does not have stay empty.
    for (int c = 0; c < kSpalten; ++c)
        pageHeader->Feld(Memo(1 + c))->text = kopf.value(c);
    pageFooter->Feld(Memo(13))->text = seiteText;
    pageFooter->Feld(Memo(14))->text = QStringLiteral("[Page#]");

    masterData->vorDemDruck = [this](TBerichtBand& band) {
        const QStringList& zeile = raster_.at(zeile_);
        for (int c = 0; c < kSpalten; ++c)
            band.Feld(Memo(7 + c))->text = zeile.value(c);
        ++zeile_;
    };
}

TBerichtBand* TSuchBericht::Band(const QString& bandName) {
    const auto it = std::find_if(baender_.begin(), baender_.end(), [&](const TBerichtBand& b) {
        return b.name.compare(bandName, Qt::CaseInsensitive) == 0;
    });
    return it == baender_.end() ? nullptr : &*it;
}

int TSuchBericht::ZeilenProSeite(double seitenHoehe) const {
    const double platz = seitenHoehe - kRandOben - kRandUnten - kKopfHoehe - kFussHoehe;
    return std::max(1, static_cast<int>(std::floor(platz / kZeilenHoehe + 1e-9)));
}

std::vector<TBerichtSeite> TSuchBericht::Vorbereiten(double seitenHoehe) {
    const TBerichtBand& kopf = *Band(QStringLiteral("PageHeader1"));
    TBerichtBand& daten = *Band(QStringLiteral("MasterData1"));
    const TBerichtBand& fuss = *Band(QStringLiteral("PageFooter1"));
    const int proSeite = ZeilenProSeite(seitenHoehe);
    const int datensaetze = static_cast<int>(raster_.size()) - 1;

    std::vector<TBerichtSeite> seiten;
    const auto neueSeite = [&] {
        TBerichtSeite seite;
        seite.nummer = static_cast<int>(seiten.size()) + 1;
        seite.kopf = kopf;
        seite.fuss = fuss;
        for (TBerichtFeld& f : seite.fuss.felder)
            f.text.replace(QLatin1String("[Page#]"), QString::number(seite.nummer));
        seiten.push_back(std::move(seite));
    };
    neueSeite();
    zeile_ = 1;
    for (int r = 0; r < datensaetze; ++r) {
        if (r > 0 && r % proSeite == 0) neueSeite();
        if (daten.vorDemDruck) daten.vorDemDruck(daten);
        TBerichtBand gedruckt = daten;
        gedruckt.vorDemDruck = nullptr;
        seiten.back().daten.push_back(std::move(gedruckt));
    }
    return seiten;
}

namespace {

class Zeichner {
public:
    Zeichner(QPainter& p, const QPagedPaintDevice& geraet)
        : p_(p), mm_(geraet.logicalDpiX() / 25.4), mmY_(geraet.logicalDpiY() / 25.4) {}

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
        return {(TSuchBericht::kRandLinks + mm.x()) * mm_, (oben + mm.y()) * mmY_};
    }
    QRectF Rechteck(const QRectF& mm, double oben) const {
        return {Punkt(mm.topLeft(), oben), Punkt(mm.bottomRight(), oben)};
    }

    QPainter& p_;
    double mm_, mmY_; // device units per millimetre
};

double SeitenHoehe(const QPagedPaintDevice& geraet) {
    return geraet.pageLayout().fullRect(QPageLayout::Millimeter).height();
}

void Zeichnen(const std::vector<TBerichtSeite>& seiten, QPainter& p, QPagedPaintDevice& geraet) {
    const double hoehe = SeitenHoehe(geraet);
    Zeichner z(p, geraet);
    for (const TBerichtSeite& seite : seiten) {
        if (&seite != &seiten.front()) geraet.newPage();
        double oben = TSuchBericht::kRandOben;
        z.Band(seite.kopf, oben);
        oben += seite.kopf.hoehe;
        for (const TBerichtBand& zeile : seite.daten) {
            z.Band(zeile, oben);
            oben += zeile.hoehe;
        }
        z.Band(seite.fuss, hoehe - TSuchBericht::kRandUnten - seite.fuss.hoehe);
    }
}

} // namespace

void BerichtZeichnen(const std::vector<TBerichtSeite>& seiten, QPagedPaintDevice& geraet) {
    QPainter p(&geraet);
    if (!p.isActive()) return;
    p.setRenderHint(QPainter::Antialiasing);
    Zeichnen(seiten, p, geraet);
}

bool SuchergebnisPdf(const QString& datei, const QStringList& kopf, const std::vector<QStringList>& zeilen,
                     const QString& seiteText, QString* fehler) {
    const auto scheitern = [&](const QString& grund) {
        if (fehler)
            *fehler = SuchDruck::tr("Die Datei %1 kann nicht geschrieben werden: %2")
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
        pdf.setTitle(SuchDruck::tr("Suchergebnis"));
        TSuchBericht bericht(kopf, zeilen, seiteText);
        QPainter p;
        if (!p.begin(&pdf)) return scheitern(SuchDruck::tr("Das PDF kann nicht angelegt werden."));
        p.setRenderHint(QPainter::Antialiasing);
        Zeichnen(bericht.Vorbereiten(SeitenHoehe(pdf)), p, pdf);
        if (!p.end()) return scheitern(SuchDruck::tr("Das PDF kann nicht abgeschlossen werden."));
    }
    if (!ausgabe.commit()) return scheitern(ausgabe.errorString());
    return true;
}

int SuchergebnisSeiten(const QStringList& kopf, const std::vector<QStringList>& zeilen,
                       const QString& seiteText) {
    TSuchBericht bericht(kopf, zeilen, seiteText);
    return static_cast<int>(bericht.Vorbereiten().size());
}

void SuchergebnisDrucken(QWidget* parent, const QStringList& kopf, const std::vector<QStringList>& zeilen,
                         const QString& seiteText) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setFullPage(true);
    drucker.setPageLayout(A4OhneRaender());
    drucker.setDocName(SuchDruck::tr("Suchergebnis"));

    QPrintPreviewDialog vorschau(&drucker, parent);
    vorschau.setObjectName(QStringLiteral("SuchDruckVorschau"));
    vorschau.setWindowTitle(SuchDruck::tr("Suchergebnis drucken"));
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau, [&](QPrinter* ziel) {
        // The page setup of the preview may have chosen another paper: the pages follow its height.
        TSuchBericht bericht(kopf, zeilen, seiteText);
        BerichtZeichnen(bericht.Vorbereiten(SeitenHoehe(*ziel)), *ziel);
    });

    if (QToolBar* leiste = vorschau.findChild<QToolBar*>()) {
        leiste->addSeparator();
        QAction* pdf = leiste->addAction(vorschau.style()->standardIcon(QStyle::SP_DialogSaveButton),
                                         SuchDruck::tr("Als PDF speichern"));
        pdf->setObjectName(QStringLiteral("PdfSpeichern"));
        QObject::connect(pdf, &QAction::triggered, &vorschau, [&] {
            QString ordner = DokVerz;
            if (ordner.isEmpty())
                ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            QString datei =
                QFileDialog::getSaveFileName(&vorschau, SuchDruck::tr("Als PDF speichern"),
                                             PfadVerbinden(ordner, SuchDruck::tr("Suchergebnis") + ".pdf"),
                                             SuchDruck::tr("PDF-Dateien (*.pdf)"));
            if (datei.isEmpty()) return;
            if (QFileInfo(datei).suffix().isEmpty()) datei += QStringLiteral(".pdf");
            QString fehler;
            if (!SuchergebnisPdf(datei, kopf, zeilen, seiteText, &fehler))
                QMessageBox::critical(&vorschau, SuchDruck::tr("Als PDF speichern"), fehler);
        });
    }
    vorschau.exec();
}
