// The information window shown while the product tables are rebuilt.
#pragma once

#include "OForm.h"

class QLabel;
class QTimer;

class TFrmDBInfo : public TODialog {
    Q_OBJECT
public:
    explicit TFrmDBInfo(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Animate1 = nullptr; // a folder being searched, frame by frame
    int Bild() const { return bild_; }
    // Shows the source file being read below the two notes.
    void Fortschritt(int nummer, int anzahl, const QString& quelle);

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslateUi();
    void naechstesBild();
    QLabel* datei_ = nullptr;
    QTimer* timer_ = nullptr;
    int bild_ = 0;
};

// Runs the data-state check of the installation with the information window on top while the
// tables are rebuilt. Returns true when it rebuilt. Errors are thrown on (SelkonError).
bool DatenstandPruefenMitFenster(const QString& datenVerz, QWidget* parent = nullptr);
