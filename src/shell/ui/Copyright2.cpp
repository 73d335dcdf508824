/*
 * Shows a small modal window whose picture and text come from the installation, with built-in
 * replacements for what is absent. The constructor reads or draws the picture once, while title
 * and text go through retranslateUi, at construction and again on a language change, so they
 * follow SprachCode and the picture stays. UeberZeigen creates the window, blocks while it is open
 * and ends it.
 */
#include "Copyright2.h"

#include "BildLesen.h"
#include "Defs.h"
#include "OForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QSettings>

UeberDaten UeberDatenLesen() {
    UeberDaten daten;
    const QString datei = DateiSuchen(ProgVerz, QStringLiteral("Selkon.cfg"));
    if (QFileInfo(datei).isFile()) {
        QSettings cfg(datei, QSettings::IniFormat);
        cfg.beginGroup(QStringLiteral("About"));
        // Falls back in steps: with SprachCode En the key TitleEn is tried, then Title, then the
        // program's own text below. A TitleEn that is present but empty skips Title and goes
        // straight to that text.
        daten.titel =
            cfg.value(QStringLiteral("Title") + SprachCode, cfg.value(QStringLiteral("Title"))).toString();
        daten.text =
            cfg.value(QStringLiteral("Text") + SprachCode, cfg.value(QStringLiteral("Text"))).toString();
    }
    if (daten.titel.isEmpty())
        daten.titel = QCoreApplication::translate("TFrmCopyright2", "Ostrel - Auswahlprogramm");
    if (daten.text.isEmpty())
        daten.text = QCoreApplication::translate("TFrmCopyright2",
                                                 "%1  ·  Copyright © Ostrel. Alle Rechte vorbehalten.")
                         .arg(ProgrammVersion());
    return daten;
}

QString UeberBildDatei() {
    return ErstesBild({QStringLiteral("About.jpg"), QStringLiteral("About.png"),
                       QStringLiteral("Copyright.jpg"), QStringLiteral("Info.jpg")});
}

QImage UeberBildErsatz(const QSize& groesse) {
    QImage bild(groesse, QImage::Format_RGB32);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verlauf(0, 0, groesse.width(), groesse.height());
    verlauf.setColorAt(0, CyanBlau());
    verlauf.setColorAt(1, QColor(0, 84, 140));
    // A new QImage holds undefined pixels, so this fill of the whole area has to come before the
    // text.
    p.fillRect(bild.rect(), verlauf);
    p.setPen(Qt::white);
    p.setFont(OstrelSchrift(groesse.height() / 5, true));
    // Positions follow the height: at 225 the name has size 45, centred in the top 135 rows, and
    // the second line has size 16 in 45 rows from 101 on. Their centres lie about 56 rows apart
    // although the two areas overlap.
    p.drawText(QRect(0, 0, groesse.width(), groesse.height() * 3 / 5), Qt::AlignCenter,
               QStringLiteral("Selkon"));
    p.setFont(OstrelSchrift(groesse.height() / 14, true));
    p.drawText(QRect(0, groesse.height() * 9 / 20, groesse.width(), groesse.height() / 5), Qt::AlignCenter,
               QStringLiteral("OSTREL"));
    return bild;
}

TFrmCopyright2::TFrmCopyright2(QWidget* owner)
    : TODialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FrmCopyright2"));
    setFixedSize(374, 225);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setScaledContents(true);
    QImage bild;
    const QString datei = UeberBildDatei();
    QString fehler;
    if (!datei.isEmpty()) bild = BildLesen(datei, &fehler);
    // A read error goes to the log, not to the user; the null test below decides whether the
    // picture is drawn instead.
    if (!fehler.isEmpty()) qWarning("%s", qUtf8Printable(fehler));
    if (bild.isNull()) bild = UeberBildErsatz(size());
    Image1->setPixmap(QPixmap::fromImage(bild));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(OstrelSchrift(11));
    Label1->setWordWrap(true);
    Label1->setGeometry(8, height() - 40, width() - 16, 32);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(pal);
    // White on the picture, whatever the colour scheme gives labels.
    TagSetzen(Label1, FarbeEigen);

    // Writes to Label1, so it has to follow the creation of the labels.
    retranslateUi();
    AufBildschirmMitte(this);
}

void TFrmCopyright2::retranslateUi() {
    const UeberDaten daten = UeberDatenLesen();
    setWindowTitle(daten.titel);
    Label1->setText(daten.text);
}

void TFrmCopyright2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    TODialog::changeEvent(event);
}

void UeberZeigen(QWidget* owner) {
    TFrmCopyright2 fenster(owner);
    fenster.exec();
}
