// Drop-down list that carries a second, hidden list of values parallel to its visible items: item i
// shows Items()[i] and stands for Items2()[i] (for example article designation and article ID).
#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

class TODBCombo : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Items2 READ Items2 WRITE setItems2)
public:
    explicit TODBCombo(QWidget* parent = nullptr);

    QStringList Items() const;
    const QStringList& Items2() const { return items2_; }
    QStringList& Items2() { return items2_; }
    void setItems2(const QStringList& werte) { items2_ = werte; }

    // Appends one visible item and its value.
    void Hinzufuegen(const QString& text, const QString& wert);
    // Empties both lists.
    void Leeren();
    // The value of item `index`; empty when the value list is shorter.
    QString Wert(int index) const { return items2_.value(index); }
    // The value of the chosen item; empty when none is chosen.
    QString AktuellerWert() const { return Wert(currentIndex()); }

private:
    QStringList items2_;
};
