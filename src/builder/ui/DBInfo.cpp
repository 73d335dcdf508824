/*
 * Keeps the user informed while table files are rebuilt. The wrapper at the end hands the
 * data-state check a callback; its first call creates the window, and each call updates the file
 * line and lets pending events run. A timer advances the frame number, and the picture for it is
 * painted from scratch. The window must therefore be created and updated on the GUI thread.
 */
#include "DBInfo.h"

#include "DBErstell.h"
#include "Stil.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace {

// One frame of the animation: a torch sweeping over a folder.
QPixmap AnimationsBild(int bild) {
    QPixmap p(272, 60);
    // A new pixmap has undefined content, so it is filled before anything is painted.
    p.fill(FensterBlau());
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The folder.
    g.setPen(QPen(QColor(120, 90, 20), 1.5));
    g.setBrush(QColor(240, 200, 90));
    g.drawRoundedRect(QRectF(18, 18, 54, 34), 3, 3);
    g.drawRect(QRectF(18, 12, 22, 8));
    // Sheets flying from the folder to the magnifier, one step per frame.
    const double t = (bild % 30) / 29.0;
    g.setBrush(Qt::white);
    g.setPen(QPen(Qt::gray, 1));
    for (int k = 0; k < 3; ++k) {
        // The sheets fly a third of a cycle apart: at t = 0 they stand at u = 0, 1/3 and 2/3. fmod
        // wraps t = 1 to 0, so frame 29 shows the same picture as frame 0.
        const double u = std::fmod(t + k / 3.0, 1.0);
        // An arc from x = 70 at the folder to x = 200 at the lens; y rises from 30 to 8 at u = 0.5
        // and falls back.
        const double x = 70 + u * 130, y = 30 - std::sin(u * 3.14159) * 22;
        g.drawRect(QRectF(x, y, 12, 15));
    }
    // The magnifier.
    g.setPen(QPen(QColor(40, 40, 40), 3));
    g.setBrush(QColor(200, 230, 255, 160));
    g.drawEllipse(QPointF(225, 28), 14, 14);
    g.drawLine(QPointF(235, 38), QPointF(250, 53));
    return p;
}

} // namespace

TFrmDBInfo::TFrmDBInfo(QWidget* parent) : TODialog(parent) {
    setObjectName(QStringLiteral("FrmDBInfo"));
    setFixedSize(427, 224);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    auto* l = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(13);
    const QColor titel = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    for (QLabel* lab : {Label1, Label2}) {
        lab->setFont(f);
        QPalette lp = lab->palette();
        lp.setColor(QPalette::WindowText, titel);
        lab->setPalette(lp);
        lab->setAlignment(Qt::AlignCenter);
        lab->setWordWrap(true);
    }
    Animate1 = new QLabel(this);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->setAlignment(Qt::AlignCenter);
    datei_ = new QLabel(this);
    datei_->setAlignment(Qt::AlignCenter);
    l->addWidget(Label1);
    l->addWidget(Label2);
    l->addWidget(Animate1);
    l->addWidget(datei_);

    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &TFrmDBInfo::naechstesBild);
    // 30 frames of 60 ms make a cycle of about 1.8 s.
    timer_->start(60);
    // Called directly so that a picture is there before the first timeout; bild_ starts at 0, so
    // this is frame 1.
    naechstesBild();
    retranslateUi();
    // Without a screen the position is left to the window system. The fixed size makes width() and
    // height() valid before the window is shown.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TFrmDBInfo::retranslateUi() {
    setWindowTitle(ProgrammVersion() + QStringLiteral("   ") + tr("Information"));
    Label1->setText(tr("Moment bitte, die Datenbanken werden vorbereitet."));
    Label2->setText(tr("Dies dauert ein wenig."));
}

void TFrmDBInfo::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    TODialog::changeEvent(e);
}

void TFrmDBInfo::naechstesBild() {
    bild_ = (bild_ + 1) % 30; // frames 0..29
    Animate1->setPixmap(AnimationsBild(bild_));
}

void TFrmDBInfo::Fortschritt(int nummer, int anzahl, const QString& quelle) {
    // For example "Articles.xml (3/24)".
    datei_->setText(QStringLiteral("%1 (%2/%3)").arg(quelle).arg(nummer).arg(anzahl));
}

bool DatenstandPruefenMitFenster(const QString& datenVerz, QWidget* parent) {
    // The window appears with the first progress report, i.e. only when the check rebuilds.
    std::unique_ptr<TFrmDBInfo> info;
    // `info` lives until the check returns or throws; either way its destructor removes the
    // window.
    return DatenstandPruefen(datenVerz, [&](int nummer, int anzahl, const QString& quelle) {
        if (!info) {
            info = std::make_unique<TFrmDBInfo>(parent);
            info->show();
            info->raise();
        }
        info->Fortschritt(nummer, anzahl, quelle);
        // Lets the new text be painted and the timer fire although the rebuild has not yet
        // returned to the event loop.
        QApplication::processEvents();
    });
}
