/*
 * Displays RTF files in a non-modal window that can take one file after another. Zeigen loads the
 * file first and changes the caption only on success, so caption and content stay together. The
 * caption is kept in a field because retranslateUi sets it again on a language change.
 */
#include "Hinweis.h"

#include "Defs.h"
#include "Rtf.h"

#include <QEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

TFrmHinweis::TFrmHinweis(QWidget* parent) : TOForm(parent, Qt::Window) {
    setObjectName(QStringLiteral("FrmHinweis"));
    resize(631, 522);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = RichEdit1->palette();
    pal.setColor(QPalette::Base, FensterBlau());
    RichEdit1->setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit1);

    retranslateUi();
    AufBildschirmMitte(this);
}

bool TFrmHinweis::DateiLaden(const QString& pfad, QString* fehler) {
    if (!RtfLaden(pfad, RichEdit1->document(), fehler)) return false;
    // A file is read from its beginning, whatever the previous one scrolled to.
    RichEdit1->moveCursor(QTextCursor::Start);
    return true;
}

void TFrmHinweis::Zeigen(const QString& titel, const QString& pfad) {
    QString fehler;
    if (!DateiLaden(pfad, &fehler)) throw SelkonError(fehler);
    titel_ = titel;
    retranslateUi();
    // On a window that is already visible show changes nothing; raise and activateWindow ask for
    // it to come forward.
    show();
    raise();
    activateWindow();
}

void TFrmHinweis::retranslateUi() {
    // A caller's caption is kept as passed, so a language change alters only the default one.
    setWindowTitle(titel_.isEmpty() ? tr("Hinweis") : titel_);
}

void TFrmHinweis::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    TOForm::changeEvent(event);
}
