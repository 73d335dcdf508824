/*
 * Aligns the number once at construction; setAlignment can still change it.
 */
#include "OSpinEdit.h"

TOSpinEdit::TOSpinEdit(QWidget* parent) : QSpinBox(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}
