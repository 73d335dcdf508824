#include "OEdit.h"

#include "Defs.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMetaMethod>

TOEdit::TOEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TOEdit::TextGeaendert);
}

void TOEdit::setAsString(const QString& text) {
    if (text != this->text()) setText(text);
}

void TOEdit::setAsInteger(int wert) {
    int alt = 0;
    if (!GanzzahlLesen(TausenderEntfernen(text()), &alt)) alt = 0;
    if (wert != alt) setText(QString::number(wert));
}

void TOEdit::setAsFloat(double wert) {
    double alt = 0;
    if (!ZahlLesen(TausenderEntfernen(text()), &alt)) alt = 0;
    if (wert != alt) setText(ZahlAllgemein(wert));
}

void TOEdit::keyPressEvent(QKeyEvent* event) {
    // Only keys that type a character pass the filter; cursor and editing keys have no text.
    // Alt combinations are commands for the window (mnemonics), not typed characters.
    const bool befehl = (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) &&
                        !(event->modifiers() & Qt::ControlModifier);
    const bool eingabe = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (eingabe && isSignalConnected(QMetaMethod::fromSignal(&TOEdit::EingabeTaste))) {
        event->accept();
        emit EingabeTaste();
        return;
    }
    const QString zeichen = event->text();
    if (!befehl && !eingabe && zeichen.size() == 1 && EingabeZeichen(zeichen.front()) != zeichen.front()) {
        const QChar komma = EingabeZeichen(zeichen.front());
        event->accept();
        if (TasteErlaubt(komma, text())) {
            insert(QString(komma));
        } else {
            QApplication::beep();
            emit TasteAbgelehnt(komma);
        }
        return;
    }
    const bool minus = !minusErlaubt_ && zeichen == QLatin1String("-");
    if (eingabe || (!befehl && !zeichen.isEmpty() && (minus || !TasteErlaubt(zeichen.front(), text())))) {
        // Accepted, so that neither the window's key handler nor a default button sees the key.
        event->accept();
        QApplication::beep();
        emit TasteAbgelehnt(eingabe ? QChar(QLatin1Char('\r')) : zeichen.front());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TOEdit::keyReleaseEvent(QKeyEvent* event) {
    CacheAktualisieren();
    QLineEdit::keyReleaseEvent(event);
}

void TOEdit::focusInEvent(QFocusEvent* event) {
    double wert = 0;
    eingangsWert_ = ZahlLesen(TausenderEntfernen(text()), &wert) ? wert : 0;
    QLineEdit::focusInEvent(event);
}

void TOEdit::TextGeaendert(const QString& text) {
    if (!formatiert_ && !hasFocus()) {
        const QString neu = TextFormatieren(text, nachKomma_, eingangsWert_, tausender_);
        if (neu != text) {
            // The formatted text is a number in the field's own format, so formatting it again
            // gives the same text; the guard only saves the second pass.
            formatiert_ = true;
            setText(neu);
            formatiert_ = false;
        }
    }
    CacheAktualisieren();
}

void TOEdit::CacheAktualisieren() {
    const QString s = TausenderEntfernen(text());
    asString_ = text();
    if (!GanzzahlLesen(s, &asInteger_)) asInteger_ = 0;
    if (!ZahlLesen(s, &asFloat_)) asFloat_ = 0;
}
