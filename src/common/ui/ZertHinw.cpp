/*
 * Lays out a certificate notice: a panel with logo and title above a read-only text box that takes
 * the remaining height. The constructor builds the widgets, and Fuellen supplies their content. A
 * language change renews only the caption, since logo, title and description come from the caller.
 */
#include "ZertHinw.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QTextEdit>
#include <QVBoxLayout>

TFrmZertHinweis::TFrmZertHinweis(QWidget* owner) : TODialog(owner) {
    setObjectName(QStringLiteral("FrmZertHinweis"));
    resize(484, 426);
    setFont(OstrelSchrift(13, true));

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The logo covers pixel rows 1 to 75 of these 78, leaving one row above and two below.
    Panel1->setFixedHeight(78);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 1, 75, 75);
    Image1->setScaledContents(true);
    Image1->setCursor(Qt::PointingHandCursor);

    StaticText1 = new QLabel(Panel1);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->move(96, 31);
    // A static text, not one of the window's labels: the title-bar colour of labels would vanish on
    // the cyan panel.
    TagSetzen(StaticText1, FarbeEigen);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(RichEdit1);

    retranslateUi();
}

void TFrmZertHinweis::Fuellen(const QPixmap& logo, const QString& titel, const QString& beschreibung) {
    Image1->setPixmap(logo);
    StaticText1->setText(titel);
    // The label is in no layout, so nothing else here resizes it; without this a longer title
    // would be cut off.
    StaticText1->adjustSize();
    QString text = beschreibung;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    RichEdit1->setPlainText(text);
}

void TFrmZertHinweis::retranslateUi() {
    setWindowTitle(tr("Hinweis zur Zertifizierung"));
}

void TFrmZertHinweis::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    TODialog::changeEvent(event);
}
