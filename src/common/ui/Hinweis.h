// Notes window: shows the info and readme files ("Info1De.rtf", "Readme-De.rtf") beside the main window.
#pragma once

#include "OForm.h"

#include <QString>

class QEvent;
class QTextEdit;

class TFrmHinweis : public TOForm {
    Q_OBJECT
public:
    explicit TFrmHinweis(QWidget* parent = nullptr);

    QTextEdit* RichEdit1 = nullptr;

    // Loads an RTF file into the text box. A file that cannot be read leaves the text box as it was
    // and returns false with the reason.
    bool DateiLaden(const QString& pfad, QString* fehler = nullptr);
    // Caption and file of a menu entry: loads the file and shows the window without blocking. A file
    // that cannot be read throws SelkonError and the window stays as it was.
    void Zeigen(const QString& titel, const QString& pfad);

    void retranslateUi();

protected:
    void changeEvent(QEvent* event) override;

private:
    QString titel_; // the caller's caption; empty: the window's own
};
