// The application object: the program's general error box at the event boundary.
#pragma once

#include <QApplication>

class TSelkonApp : public QApplication {
public:
    TSelkonApp(int& argc, char** argv);
    // Every event runs here: an error of the program ends the user's action with the general
    // error box, and the program goes on.
    bool notify(QObject* empfaenger, QEvent* e) override;
};

// Shows the general error box with the message.
void FehlerZeigen(const QString& meldung);
