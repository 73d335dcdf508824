// Help text window: a short explanation for the technical-data window, either one of the capacity
// explanation files of the installation or a text of the window itself.
#pragma once

#include "OForm.h"

#include <QString>
#include <memory>

class QEvent;
class QTextEdit;

// The file that a help text names: "-1" the capacity explanation ProgVerz/"Qo_"+SprachCode+".rtf",
// "-2" the one for R410A and R744 ProgVerz/"Qo1_"+SprachCode+".rtf"; empty for any other text.
QString HilfsTextDatei(const QString& text);

class TFrmHilfsTextAnzeigen : public TODialog {
    Q_OBJECT
public:
    explicit TFrmHilfsTextAnzeigen(QWidget* owner = nullptr);

    QTextEdit* Memo1 = nullptr;

    // "-1" and "-2" load their file (SelkonError when it cannot be read); any other text is shown as
    // plain text after the database markup is turned into line breaks.
    void TextSetzen(const QString& text);
};

// The filled window owned by `owner`; throws SelkonError (and creates nothing) when a file is missing.
std::unique_ptr<TFrmHilfsTextAnzeigen> HilfsTextFensterErstellen(QWidget* owner, const QString& text);
// Creates the window, shows it modally and destroys it.
void HilfsTextZeigen(QWidget* owner, const QString& text);
