#include "Splash.h"

#include "BildLesen.h"
#include "Defs.h"
#include "Stil.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

QString StartbildDatei() {
    return ErstesBild({QStringLiteral("Splash.jpg"), QStringLiteral("Splash.png"),
                       QStringLiteral("Splash.bmp"), QStringLiteral("Start.jpg"),
                       QStringLiteral("Startbild.jpg")});
}

QImage StartbildErsatz(const QSize& groesse) {
    QImage bild(groesse, QImage::Format_RGB32);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verlauf(0, 0, 0, groesse.height());
    verlauf.setColorAt(0, FensterBlau());
    verlauf.setColorAt(1, Qt::white);
    p.fillRect(bild.rect(), verlauf);

    // A band in the program's cyan blue carries the name, well below the version label.
    const int bandOben = groesse.height() * 2 / 5;
    const QRect band(0, bandOben, groesse.width(), groesse.height() / 5);
    p.fillRect(band, CyanBlau());
    QFont name = OstrelSchrift(band.height() * 3 / 5, true);
    p.setFont(name);
    p.setPen(Qt::white);
    p.drawText(band, Qt::AlignCenter, QStringLiteral("Selkon"));

    p.setFont(OstrelSchrift(groesse.height() / 24, true));
    p.setPen(QColor(0, 84, 140));
    p.drawText(QRect(0, band.bottom() + groesse.height() / 20, groesse.width(), groesse.height() / 10),
               Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("OSTREL"));
    return bild;
}

TFrmSplash::TFrmSplash(QWidget* parent)
    : TOForm(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmSplash"));
    setFixedSize(800, 572);
    setCursor(Qt::WaitCursor);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setAlignment(Qt::AlignCenter);
    QImage bild;
    const QString datei = StartbildDatei();
    QString fehler;
    if (!datei.isEmpty()) bild = BildLesen(datei, &fehler);
    // A damaged start picture is replaced like a missing one; the console names the file.
    if (!fehler.isEmpty()) qWarning("%s", qUtf8Printable(fehler));
    if (bild.isNull()) bild = StartbildErsatz(size());
    // A picture larger than the window is shown whole rather than cut at the edges.
    if (bild.width() > width() || bild.height() > height())
        bild = bild.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Image1->setPixmap(QPixmap::fromImage(bild));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(5, 34);
    Label1->setFont(OstrelSchrift(21, true));
    // Black as designed; a tag other than 0 keeps the label out of the title colour.
    TagSetzen(Label1, FarbeEigen);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(pal);

    retranslateUi();
    AufBildschirmMitte(this);
}

void TFrmSplash::retranslateUi() {
    setWindowTitle(tr("Ostrel - Auswahlprogramm"));
    Label1->setText(windowTitle() + QLatin1Char(' ') + ProgrammVersion() + QLatin1Char(' '));
    Label1->adjustSize();
}

void TFrmSplash::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    TOForm::changeEvent(event);
}
