// Numeric edit field: filters keystrokes, formats numbers in the user's locale when the program writes
// the text, and keeps the current value ready as text, integer and floating-point number.
#pragma once

#include "Defs.h"

#include <QChar>
#include <QLineEdit>
#include <QString>

class QFocusEvent;
class QKeyEvent;

// Number rules of the field, all in the default QLocale.

// Reading numbers: TausenderEntfernen and ZahlLesen (Defs.h).
// A whole number in the locale's notation.
bool GanzzahlLesen(const QString& text, int* wert);
// General format: the shortest text with up to 15 significant digits; fixed notation for values from
// 0.00001 up to 15 integer digits, otherwise scientific ("1E20", "1,5E-7").
QString ZahlAllgemein(double wert);
// "0.00…" with nachKomma decimals when nachKomma > 0, else the general format.
QString ZahlMitNachKomma(double wert, int nachKomma);
// The keystroke rule: digits, "+", "-", the decimal separator when `text` has none yet, and every
// control character except carriage return.
bool TasteErlaubt(QChar zeichen, const QString& text);
// The character a typed one stands for: "." and "," both are the locale's decimal separator (a
// German user types the point of the number pad, an English one may type the comma); every other
// character stands for itself.
QChar EingabeZeichen(QChar zeichen);
// What an unfocused field shows after the program wrote `text`: the number in the field's format, or
// the entry value in that format when the text is no number.
QString TextFormatieren(const QString& text, int nachKomma, double eingangsWert);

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
};
