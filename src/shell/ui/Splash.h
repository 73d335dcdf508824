// Splash window: the start picture with the program's version while the main window starts up.
#pragma once

#include "OForm.h"

#include <QImage>
#include <QString>

class QEvent;
class QLabel;

// The installation's start picture in ProgVerz/Pics, looked up by the names the installations have
// used; empty when there is none.
QString StartbildDatei();
// Drawn in place of a missing start picture: the program's name on the window colours.
QImage StartbildErsatz(const QSize& groesse);

class TFrmSplash : public TOForm {
    Q_OBJECT
public:
    explicit TFrmSplash(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr; // start picture
    QLabel* Label1 = nullptr; // version label

    void retranslateUi();

protected:
    void changeEvent(QEvent* event) override;
};
