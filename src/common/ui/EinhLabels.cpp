/*
 * Puts unit texts on a window's tagged labels; untagged ones keep their text.
 */
#include "EinhLabels.h"

#include "Defs.h"
#include "Einheiten.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

void EinhLabelsSetzen(QWidget* fenster) {
    if (!fenster) return;
    QList<QLabel*> labels = fenster->findChildren<QLabel*>();
    // findChildren returns descendants only, so a label passed in itself is added.
    if (auto* l = qobject_cast<QLabel*>(fenster)) labels << l;
    for (QLabel* l : labels) {
        const QVariant tag = l->property("Tag");
        if (!tag.isValid()) continue;
        if (const auto text = Einheiten.LabelText(tag.toInt())) l->setText(*text);
    }
}
