/*
 * Keeps pairs of widget and German source text and sets the translated texts on the widgets each
 * time Uebersetzen runs. Only the pointers are stored, so widgets and strings must outlive the
 * last Uebersetzen; registering a text alone shows nothing yet.
 */
#include "Aufbau.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

void TFensterTexte::Text(QWidget* w, const char* deutsch) {
    texte_.emplace_back(w, deutsch);
}

void TFensterTexte::Hinweis(QWidget* w, const char* deutsch) {
    hinweise_.emplace_back(w, deutsch);
}

QString TFensterTexte::Uebersetzt(const char* deutsch) const {
    return QCoreApplication::translate(kontext_, deutsch);
}

void TFensterTexte::Uebersetzen() const {
    for (const auto& [w, deutsch] : texte_) {
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(Uebersetzt(deutsch));
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(Uebersetzt(deutsch));
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(Uebersetzt(deutsch));
    }
    for (const auto& [w, deutsch] : hinweise_)
        w->setToolTip(Uebersetzt(deutsch));
}
