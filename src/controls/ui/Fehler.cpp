/*
 * Shows errors in a modal box and picks their text: SelkonError gives its own message(), any other
 * exception its what(), read in the local 8-bit encoding.
 */
#include "Fehler.h"

#include "Defs.h"

#include <QApplication>
#include <QMessageBox>

void FehlerZeigen(const QString& meldung, QWidget* fenster) {
    QMessageBox::critical(fenster ? fenster->window() : QApplication::activeWindow(),
                          QApplication::applicationDisplayName(), meldung);
}

QString FehlerText(const std::exception& e) {
    if (const auto* s = dynamic_cast<const SelkonError*>(&e)) return s->message();
    return QString::fromLocal8Bit(e.what());
}
