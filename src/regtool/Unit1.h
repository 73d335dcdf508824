// The window of Pakreg: an explanation, one button, and the hidden language list that the
// user's locale sets. One press of "Start" checks the database runtime, shows the outcome and
// closes the window.
#pragma once

#include "Laufzeit.h"

#include <QLocale>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTranslator;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // progVerz: the folder whose Daten/ the check reads (the utility's own folder).
    // sprache: the primary language of the user's locale.
    explicit TForm1(const QString& progVerz, QLocale::Language sprache = QLocale::system().language(),
                    QWidget* parent = nullptr);
    ~TForm1() override;

    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;
    QComboBox* TntComboBox1 = nullptr;

    // Shows the outcome of the check before the window closes; a message box unless replaced.
    std::function<void(const LaufzeitBefund&, const QString&)> Melden;

    // The language number applied (1 German ... 10 Korean).
    int Sprachnummer() const { return sprachnummer_; }
    // 0 unless a check ran and failed: the utility's exit code.
    int Ergebnis() const { return ergebnis_; }

    void retranslateUi();

public slots:
    void TntComboBox1Change(int index);
    void Button1Click();

private:
    void BefundZeigen(const LaufzeitBefund& befund, const QString& text);

    QString progVerz_;
    std::unique_ptr<QTranslator> uebersetzer_;
    int sprachnummer_ = 1;
    int ergebnis_ = 0;
};
