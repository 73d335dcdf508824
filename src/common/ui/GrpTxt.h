// Group text window: the browser's group description in a larger window, opened modally when the
// description memo receives the focus.
#pragma once

#include "OForm.h"

#include <QString>
#include <memory>

class QEvent;
class QPlainTextEdit;

class TFrmGruppenTexte : public TODialog {
    Q_OBJECT
public:
    explicit TFrmGruppenTexte(QWidget* owner = nullptr);

    QPlainTextEdit* Memo1 = nullptr;

    // Caption (the tree node's caption) and the memo's text.
    void Fuellen(const QString& titel, const QString& text);
};

// A filled window; when it closes, `fokusDanach` (the product tree) gets the focus back.
std::unique_ptr<TFrmGruppenTexte> GruppenTexteErstellen(QWidget* owner, const QString& titel,
                                                        const QString& text, QWidget* fokusDanach = nullptr);
// Creates, shows modally and destroys the window.
void GruppenTexteZeigen(QWidget* owner, const QString& titel, const QString& text,
                        QWidget* fokusDanach = nullptr);
