/*
 * Stacks two arrow buttons without gaps and merges their clicks into one signal, Geklickt, whose
 * sign gives the direction.
 */
#include "SpinKnopf.h"

#include <QToolButton>
#include <QVBoxLayout>

TSpinKnopf::TSpinKnopf(QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    Hoch = new QToolButton(this);
    Runter = new QToolButton(this);
    Hoch->setArrowType(Qt::UpArrow);
    Runter->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {Hoch, Runter}) {
        b->setFixedSize(17, 11);
        // A click on an arrow leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        l->addWidget(b);
    }
    connect(Hoch, &QToolButton::clicked, this, [this] { emit Geklickt(1); });
    connect(Runter, &QToolButton::clicked, this, [this] { emit Geklickt(-1); });
}
