#include "odbcombo.h"

#include <QFont>

TODBCombo::TODBCombo(QWidget* parent) : QComboBox(parent) {
    // Only the weight is the combo's own: the family still comes from the window.
    QFont f;
    f.setBold(true);
    setFont(f);
}

QStringList TODBCombo::Items() const {
    QStringList texte;
    texte.reserve(count());
    for (int i = 0; i < count(); ++i)
        texte << itemText(i);
    return texte;
}

void TODBCombo::Hinzufuegen(const QString& text, const QString& wert) {
    addItem(text);
    items2_ << wert;
}

void TODBCombo::Leeren() {
    clear();
    items2_.clear();
}
