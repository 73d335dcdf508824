// Warnings window of a technical-data window: labels that the technical-data window switches on and
// off after each calculation, and an OK button.
#pragma once

#include "OForm.h"

#include <QList>
#include <QRect>
#include <QStringList>

class QEvent;
class QLabel;
class QPushButton;

// Client width of the warnings window for the geometries of its visible labels: the widest label plus
// twice the left margin of the left-hand labels (8 pixels), but never so narrow that a label further
// to the right (Label15, zusatzk) is cut.
int HinweisFensterBreite(const QList<QRect>& sichtbareLabels);

class TFrmHinweise : public TOForm {
    Q_OBJECT
public:
    explicit TFrmHinweise(QWidget* owner = nullptr);

    QLabel* Label15 = nullptr;
    QLabel* zusatzk = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* anwendt01 = nullptr;
    QLabel* anwendt02 = nullptr;
    QLabel* anwendtc1 = nullptr;
    QLabel* anwendtc2 = nullptr;
    QLabel* anwendn1 = nullptr;
    QLabel* anwendn2 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* LeistAufn = nullptr;
    QLabel* LeistAufn2 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* Button1 = nullptr; // "i" marker of the additional-cooling note

    // All warning labels in their order on the window. They start hidden; the technical-data window
    // switches them with setVisible() and then calls HinweiseAktualisieren().
    // Shows the window without blocking (in front, without taking the focus from the technical-data
    // window) with the width of its visible labels when at least one is switched on; closes it otherwise.
    // The window raises itself only for notes it has not shown yet: a refresh with the same notes
    // (a page change, another input) leaves it where the user put it, closed too.
    void HinweiseAktualisieren();
    bool HatSichtbareHinweise() const;
    // The article whose notes these are: named in the title, so that two technical-data windows'
    // warnings can be told apart.
    void ArtikelSetzen(const QString& bezeichnung);

    void retranslateUi();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BreiteAnpassen();
    void titelSetzen();
    QList<QLabel*> labels_;
    QStringList gezeigt_;    // the notes shown by the last update
    bool platziert_ = false; // placed once; after that the user's place stays
    QString artikel_;
};
