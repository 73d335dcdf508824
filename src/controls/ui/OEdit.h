// Numeric edit field: filters keystrokes, formats numbers in the user's locale when the program writes
// the text, and keeps the current value ready as text, integer and floating-point number.
#pragma once

#include "Defs.h"
#include "Zahlen.h"

#include <QChar>
#include <QLineEdit>
#include <QString>

class QFocusEvent;
class QKeyEvent;

class TOEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(int NachKomma READ NachKomma WRITE setNachKomma)
    Q_PROPERTY(QString AsString READ AsString WRITE setAsString)
    Q_PROPERTY(int AsInteger READ AsInteger WRITE setAsInteger)
    Q_PROPERTY(double AsFloat READ AsFloat WRITE setAsFloat)
public:
    explicit TOEdit(QWidget* parent = nullptr);

    Qt::Alignment Alignment() const { return alignment(); }
    int NachKomma() const { return nachKomma_; }
    void setNachKomma(int nachKomma) { nachKomma_ = nachKomma; }

    // Cached values, refreshed on every text change and key release.
    QString AsString() const { return asString_; }
    int AsInteger() const { return asInteger_; }
    double AsFloat() const { return asFloat_; }
    void setAsString(const QString& text);
    void setAsInteger(int wert);
    void setAsFloat(double wert);

    // Numbers written by the program show thousands separators ("36.280,19").
    bool Tausender() const { return tausender_; }
    void setTausender(bool ja) { tausender_ = ja; }
    // A field for a value that is never negative refuses the minus key (text the program writes,
    // pasted text included, is checked by the window's limits instead).
    bool MinusErlaubt() const { return minusErlaubt_; }
    void setMinusErlaubt(bool ja) { minusErlaubt_ = ja; }

    // The number the field held when it last received the focus (0 before the first focus).
    double EingangsWert() const { return eingangsWert_; }

signals:
    // A keystroke was refused (the beep has sounded).
    void TasteAbgelehnt(QChar zeichen);
    // Return or Enter was pressed. Without a receiver the key is refused (TasteAbgelehnt with '\r').
    void EingabeTaste();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void TextGeaendert(const QString& text);
    void CacheAktualisieren();

    int nachKomma_ = 0;
    double eingangsWert_ = 0;
    QString asString_;
    int asInteger_ = 0;
    double asFloat_ = 0;
    bool formatiert_ = false;
    bool tausender_ = false;
    bool minusErlaubt_ = true;
};
