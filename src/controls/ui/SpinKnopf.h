// The up/down button next to a numeric field: two small arrow buttons that repeat while held.
#pragma once

#include <QWidget>

class QToolButton;

class TSpinKnopf : public QWidget {
    Q_OBJECT
public:
    explicit TSpinKnopf(QWidget* parent = nullptr);
    QToolButton* Hoch = nullptr;
    QToolButton* Runter = nullptr;

signals:
    void Geklickt(int schritt); // +1 or -1
};
