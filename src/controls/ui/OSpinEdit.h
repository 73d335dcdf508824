// Spin edit with a text alignment; the program's spin edits show their numbers right-aligned.
#pragma once

#include <QSpinBox>

class TOSpinEdit : public QSpinBox {
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment Alignment READ Alignment WRITE setAlignment)
public:
    explicit TOSpinEdit(QWidget* parent = nullptr);

    Qt::Alignment Alignment() const { return alignment(); }
};
