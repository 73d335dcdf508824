// The window boundary for errors. Every handler of a user action runs through Ausfuehren (or is
// connected through Aktion): the program's error (SelkonError) and any std::exception end the
// action with the general error box, and the window stays usable. No exception leaves a slot,
// which Qt does not allow; the application's notify() is only the last net.
#pragma once

#include <QString>
#include <exception>
#include <utility>

class QWidget;

// The general error box: the application's name as its title, the message as its text, owned by
// `fenster` (the active window when none is given).
void FehlerZeigen(const QString& meldung, QWidget* fenster = nullptr);
// The message of an exception that is not the program's own.
QString FehlerText(const std::exception& e);

// Runs one user action. True when it ended normally, false when an error was shown.
template <class F> bool Ausfuehren(QWidget* fenster, F&& aktion) noexcept {
    try {
        std::forward<F>(aktion)();
        return true;
    } catch (const std::exception& e) {
        FehlerZeigen(FehlerText(e), fenster);
    } catch (...) {
        FehlerZeigen(QStringLiteral("Unknown error"), fenster);
    }
    return false;
}

// A slot for connect() that runs `aktion` as a user action (signal arguments are not passed on).
template <class F> auto Aktion(QWidget* fenster, F aktion) {
    return [fenster, aktion = std::move(aktion)]() mutable { Ausfuehren(fenster, aktion); };
}
// The same for a handler of the window itself: Aktion(this, &TFrmSuche::OKBtnClick).
template <class T> auto Aktion(T* fenster, void (T::*handler)()) {
    return [fenster, handler] { Ausfuehren(fenster, [&] { (fenster->*handler)(); }); };
}
