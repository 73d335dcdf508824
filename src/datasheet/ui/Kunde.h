// The customer-data form "Kundenadresse": the letter part of a data sheet (sender, recipient, date,
// person responsible, subject, free text) and the choice of its sections, then printing, the print
// preview or a PDF. It is opened modally for a technical-data window's data-sheet button; the
// form asks its source (`Quelle`) for the window's snapshot (DatenblattQuelle.h) and lays the
// sheet out with Datenblatt.h. The letter is kept in files and the choice of sections in Selkon.ini
// (KundenDateien.h), both in the settings folder.
#pragma once

#include "Aufbau.h"
#include "Datenblatt.h"
#include "OForm.h"

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

class TFrmKunde : public TODialog {
    Q_OBJECT
public:
    // The snapshot of the technical-data window for the ticked sections (the window first brings
    // those pages up to date). Throws SelkonError when the window shows nothing printable.
    using Quelle =
        std::function<TDatenblattQuelle(const std::array<bool, kDatenblattAbschnitte>& abschnitte)>;

    explicit TFrmKunde(Quelle quelle, QWidget* parent = nullptr);

    QLabel *Image2 = nullptr, *Image3 = nullptr;
    QLabel *Label1 = nullptr, *label2 = nullptr, *Label3 = nullptr, *Label6 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label10 = nullptr;
    QPlainTextEdit *AdrMemo = nullptr, *kdrMemo = nullptr, *betreffMemo = nullptr, *TXTMemo = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QPushButton *OKBtn = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *CancelBtn = nullptr,
                *BitBtn2 = nullptr, *BitBtn1 = nullptr;
    // The sections 1 .. 8 in the order of the sheet.
    QCheckBox *CheckBox7 = nullptr, *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr,
              *CheckBox4 = nullptr, *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox8 = nullptr;
    std::array<QCheckBox*, kDatenblattAbschnitte> Abschnitte() const;
    // "Kompakt": the sections one after another instead of a page each.
    QCheckBox* CheckBoxKompakt = nullptr;

    // The letter as the form holds it, with the ticked sections and the word of the page line.
    TBrief Brief() const;

    enum class Ausgabe { Drucken, Vorschau, Pdf };
    // The three output buttons: the window's pages brought up to date, the letter saved, the sheet
    // printed, previewed or written as PDF; then the form closes. It stays open when no section
    // can be printed, when the user cancels the print or save dialog, and when the PDF cannot be
    // written.
    void OKBtnClick(Ausgabe art);
    // The letter files and today's date, on the form's first showing only: text typed since is
    // never replaced.
    void readmemo();
    void BitBtn1Click(); // the printer
    void BitBtn2Click(); // the help

    // The dialogs of the outputs; tests replace them. The save dialog gets the suggested path and
    // returns the chosen one ("" when cancelled); the print dialog returns false when cancelled.
    std::function<QString(QWidget* parent, const QString& vorschlag)> PdfDateiFragen;
    std::function<bool(QWidget* parent, QPrinter& drucker)> DruckDialog;
    std::function<void(const TDatenblattQuelle& q, const TBrief& brief)> Vorschau;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void done(int r) override;

private:
    void anlegen();
    void anlegenKnoepfe(class QGridLayout* g);
    void retranslateUi();
    void vorschauZeigen(const TDatenblattQuelle& q, const TBrief& brief);
    // The file for a PDF: the save dialog over `parent`, in the documents folder, named after the
    // article; "" when cancelled.
    QString pdfDateiWaehlen(QWidget* parent, const QString& bezeichnung);
    // Writes the PDF; a failure is told over `parent`.
    bool pdfSchreiben(QWidget* parent, const QString& datei, const TDatenblattQuelle& q, const TBrief& brief);

    Quelle quelle_;
    bool geladen_ = false;
    TFensterTexte texte_{"TFrmKunde"};
};
