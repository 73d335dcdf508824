/*
 * Builds a small fixed-size window, sets its language from the locale and runs the database
 * runtime check on a button press. The constructor finishes by calling TntComboBox1Change, which
 * swaps the installed translator and writes the texts. The button's slot stores the exit result,
 * hands the outcome to Melden and then closes the window.
 */
#include "Unit1.h"

#include "PakregSchriften.h"
#include "PakregSprache.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>
#include <QVBoxLayout>

TForm1::TForm1(const QString& progVerz, QLocale::Language sprache, QWidget* parent)
    : QWidget(parent), progVerz_(progVerz) {
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(477, 213);

    QFont fett = font();
    fett.setBold(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fett);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(fett);
    Button1->setMinimumWidth(100);

    // The language list is never shown: the locale chooses its entry.
    TntComboBox1 = new QComboBox(this);
    TntComboBox1->setObjectName(QStringLiteral("TntComboBox1"));
    TntComboBox1->setVisible(false);
    for (const PakregEintrag& e : PakregSprachliste())
        TntComboBox1->addItem(QString::fromUtf8(e.caption));

    auto* knopfZeile = new QHBoxLayout;
    knopfZeile->addStretch();
    knopfZeile->addWidget(Button1);
    knopfZeile->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 24);
    layout->addWidget(Label1, 1);
    layout->addLayout(knopfZeile);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(TntComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::TntComboBox1Change);

    // This is only the default reporter: a caller that assigns Melden before the press replaces
    // the message box.
    Melden = [this](const LaufzeitBefund& befund, const QString& text) { BefundZeigen(befund, text); };

    const int eintrag = PakregEintragFuerSprache(sprache);
    {
        // The signal is blocked so that the slot runs exactly once, through the direct call below.
        // Waiting for the signal would not do: filling the list has already made entry 0 current,
        // so choosing entry 0 again would emit nothing.
        const QSignalBlocker sperre(TntComboBox1);
        TntComboBox1->setCurrentIndex(eintrag);
    }
    // A position of -1 goes through here too and becomes language number 2.
    TntComboBox1Change(eintrag);

    // move() sets the top left corner, so half the window's size is subtracted from the centre of
    // the usable screen area.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

TForm1::~TForm1() = default;

void TForm1::TntComboBox1Change(int index) {
    sprachnummer_ = PakregSprachnummer(index);
    // The old translator is uninstalled before the assignment below destroys it.
    if (uebersetzer_) QCoreApplication::removeTranslator(uebersetzer_.get());
    uebersetzer_ = PakregUebersetzer(sprachnummer_);
    if (uebersetzer_) QCoreApplication::installTranslator(uebersetzer_.get());
    // Called even when no translator was loaded, since this is also where the label and the button
    // get their first texts.
    retranslateUi();
}

void TForm1::retranslateUi() {
    setWindowTitle(QCoreApplication::translate("TFrmPakreg", "Datenbank-Laufzeit"));
    Label1->setText(QCoreApplication::translate(
        "TFrmPakreg", "Sobald Sie auf den Knopf klicken, wird geprüft, ob die Datenbank-Laufzeit (SQLite) "
                      "vorhanden ist und alle Tabellendateien des Programms lesen kann."));
    Button1->setText(QCoreApplication::translate("TFrmPakreg", "Start"));
}

void TForm1::Button1Click() {
    // One press only: the window closes once the outcome has been shown.
    if (!Button1->isEnabled()) return;
    Button1->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LaufzeitVorgaben vorgaben;
    // The font check is passed in as a function, so the runtime check itself need not know about
    // fonts.
    vorgaben.schriftenPruefen = PakregSchriftenPruefen;
    const LaufzeitBefund befund = LaufzeitPruefen(progVerz_, vorgaben);
    // The wait cursor is taken back before Melden, or it would still show over the message box.
    QApplication::restoreOverrideCursor();
    // Stored before Melden is called, so a reporter can already read Ergebnis().
    ergebnis_ = befund.inOrdnung() ? 0 : 1;
    Melden(befund, BefundText(befund));
    close();
}

void TForm1::BefundZeigen(const LaufzeitBefund& befund, const QString& text) {
    if (befund.inOrdnung())
        QMessageBox::information(this, windowTitle(), text);
    else
        QMessageBox::warning(this, windowTitle(), text);
}
