// The units dialog: the user's choice of capacity, power and temperature units.
#pragma once

#include "EinhLabels.h"
#include "OForm.h"

class QButtonGroup;
class QLabel;
class QRadioButton;
class QPushButton;
class QFrame;

class TFrmEinheiten : public TODialog {
    Q_OBJECT
public:
    // Loads the choice from IniVerz/units.dat into the program's units state.
    explicit TFrmEinheiten(QWidget* parent = nullptr);
    // Cancel, Escape and the close box.
    void reject() override;

    QLabel *Label1, *Label29, *Label22, *Label3, *Label4;
    QFrame *Panel4, *Panel2, *Panel3;
    QRadioButton *RadioButton6, *RadioButton7, *RadioButton1, *RadioButton2; // kW, Btu/h, kcal/h, ton
    QRadioButton *RadioButton3, *RadioButton4, *RadioButton8;                // kW, HP, PS
    QRadioButton *RadioButton5, *RadioButton9;                               // °C - K, °F - R
    QPushButton *BitBtn1, *BitBtn2;                                          // OK, Cancel

    // True when none of the four capacity units is chosen (first start).
    bool KeineEnergieEinheit() const;

    void BitBtn1Click(); // OK
    void BitBtn2Click(); // Cancel

signals:
    // After OK: the windows showing values convert temperatures from the previous unit.
    void EinheitenGeaendert(int vorherigeTemperatur);

protected:
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void retranslateUi();
    void knoepfeSetzen();
    QButtonGroup *kap_, *leist_, *temp_;
};
