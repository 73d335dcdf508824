/*
 * Builds a read-only text dialog, fills it and runs it modally. The caption and text are set
 * before the window is handed out, and the focus return is tied to the dialog's finished signal,
 * not to the code that calls exec.
 */
#include "GrpTxt.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

TFrmGruppenTexte::TFrmGruppenTexte(QWidget* owner) : TODialog(owner) {
    setObjectName(QStringLiteral("FrmGruppenTexte"));
    resize(456, 322);
    setProperty("HelpContext", 8);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFont(OstrelSchrift(13, true));
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, FensterBlau());
    Memo1->setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    AufBildschirmMitte(this);
}

void TFrmGruppenTexte::Fuellen(const QString& titel, const QString& text) {
    setWindowTitle(titel);
    QString zeilen = text;
    zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Memo1->setPlainText(zeilen);
}

std::unique_ptr<TFrmGruppenTexte> GruppenTexteErstellen(QWidget* owner, const QString& titel,
                                                        const QString& text, QWidget* fokusDanach) {
    auto fenster = std::make_unique<TFrmGruppenTexte>(owner);
    fenster->Fuellen(titel, text);
    if (fokusDanach) {
        // The target may be destroyed while the dialog is open; the QPointer then reads null and
        // the focus step is skipped.
        QPointer<QWidget> ziel(fokusDanach);
        QObject::connect(fenster.get(), &QDialog::finished, fenster.get(), [ziel] {
            if (ziel) ziel->setFocus();
        });
    }
    return fenster;
}

void GruppenTexteZeigen(QWidget* owner, const QString& titel, const QString& text, QWidget* fokusDanach) {
    // The temporary unique_ptr lives to the end of this statement: the window exists throughout
    // exec and is destroyed right after it.
    GruppenTexteErstellen(owner, titel, text, fokusDanach)->exec();
}
