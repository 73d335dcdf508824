// How the program builds its windows: in code, with layouts, one control per member named like the
// member (its objectName is the member's name, so tests and the translation find it), and every
// German text registered once with the window's TFensterTexte, which sets the texts again on each
// language change. A window splits its construction by areas (anlegenFamilien, anlegenKnoepfe,
// ...) instead of one long function.
#pragma once

#include <QLatin1String>
#include <QString>
#include <utility>
#include <vector>

class QWidget;

// The control with its objectName set: Benannt(new QLabel(this), "LabelT0").
template <class W> W* Benannt(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// The translatable texts of one window, by their German source texts (marked with
// QT_TRANSLATE_NOOP(kontext, ...) so that the translation tools collect them).
class TFensterTexte {
public:
    explicit TFensterTexte(const char* kontext) : kontext_(kontext) {}

    // Caption of a label or button, title of a group box.
    void Text(QWidget* w, const char* deutsch);
    // Tooltip.
    void Hinweis(QWidget* w, const char* deutsch);
    // Sets every registered text in the current language (from retranslateUi()).
    void Uebersetzen() const;
    // One text in the current language.
    QString Uebersetzt(const char* deutsch) const;

private:
    const char* kontext_;
    std::vector<std::pair<QWidget*, const char*>> texte_, hinweise_;
};
