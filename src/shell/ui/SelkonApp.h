// The application object: the last net for errors at the event boundary (handlers catch their
// own through Ausfuehren, Fehler.h).
#pragma once

#include "Fehler.h"

#include <QApplication>

class TSelkonApp : public QApplication {
public:
    TSelkonApp(int& argc, char** argv);
    // Every event runs here: an error that a handler did not catch still ends with the general
    // error box, and the program goes on.
    bool notify(QObject* empfaenger, QEvent* e) override;
};
