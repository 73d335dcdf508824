// Certificate notice: the clicked certificate's logo, title and description, shown modally by the
// technical-data window.
#pragma once

#include "OForm.h"

#include <QString>

class QEvent;
class QLabel;
class QPixmap;
class QTextEdit;

class TFrmZertHinweis : public TODialog {
    Q_OBJECT
public:
    explicit TFrmZertHinweis(QWidget* owner = nullptr);

    TPanel* Panel1 = nullptr;
    QLabel* Image1 = nullptr;      // the certificate logo, 75 × 75, stretched
    QLabel* StaticText1 = nullptr; // the certificate's title
    QTextEdit* RichEdit1 = nullptr;

    // Logo (a copy of the clicked one), title, and the description as plain text.
    void Fuellen(const QPixmap& logo, const QString& titel, const QString& beschreibung);

    void retranslateUi();

protected:
    void changeEvent(QEvent* event) override;
};
