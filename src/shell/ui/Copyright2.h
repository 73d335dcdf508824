// About window: the installation's about picture with its title and copyright text.
#pragma once

#include "OForm.h"
#include <QImage>
#include <QString>

class QEvent;
class QLabel;

// The about data of the installation: ProgVerz/Selkon.cfg, group "About", keys "Title" and "Text"
// (a key with the language code appended, "TitleEn", wins for that language). Missing keys give
// the program's own texts.
struct UeberDaten {
    QString titel;
    QString text;
};
UeberDaten UeberDatenLesen();

// The installation's about picture in ProgVerz/Pics; empty when there is none.
QString UeberBildDatei();
// Drawn in place of a missing about picture.
QImage UeberBildErsatz(const QSize& groesse);

class TFrmCopyright2 : public TODialog {
    Q_OBJECT
public:
    explicit TFrmCopyright2(QWidget* owner = nullptr);

    QLabel* Image1 = nullptr; // about picture
    QLabel* Label1 = nullptr; // about text over the picture

    void retranslateUi();

protected:
    void changeEvent(QEvent* event) override;
};

// Creates the about window, shows it modally and destroys it.
void UeberZeigen(QWidget* owner);
