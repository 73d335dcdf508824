/*
 * Shows three groups of radio buttons and writes a click straight into the shared `Einheiten`
 * state, while the committed copy there stays as it was until OK. The constructor builds the
 * widgets, loads the stored choice and then checks the matching buttons; showing the dialog checks
 * them again from the state. OK commits and saves, relabels the open windows and signals the
 * previous temperature unit. Cancel and Escape both end in `reject`, which either rolls the clicks
 * back or goes on through the OK path.
 */
#include "EinheitenDialog.h"

#include "Stil.h"

#include "Defs.h"
#include "Einheiten.h"
#include "Fehler.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QRadioButton* Knopf(QWidget* parent, const char* name, const QString& text) {
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

// Stacks the buttons from top to bottom in the order of the list. That order is for the eye only;
// the unit index comes from the ids given to the button groups in the constructor.
QFrame* Gruppe(QWidget* parent, const char* name, const std::vector<QRadioButton*>& knoepfe) {
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(p);
    for (QRadioButton* r : knoepfe) {
        // The buttons were created as children of the dialog; from here on the frame owns them and
        // they are placed relative to it.
        r->setParent(p);
        l->addWidget(r);
    }
    return p;
}

} // namespace

TFrmEinheiten::TFrmEinheiten(QWidget* parent) : TODialog(parent) {
    setObjectName(QStringLiteral("FrmEinheiten"));
    setProperty("HelpContext", 4);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(UeberschriftStil(16, "border-radius: 10px; padding: 6px;"));
    Label29 = new QLabel(this);
    Label29->setObjectName(QStringLiteral("Label29"));
    Label29->setWordWrap(true);

    RadioButton6 = Knopf(this, "RadioButton6", QStringLiteral("kW"));
    RadioButton7 = Knopf(this, "RadioButton7", QStringLiteral("Btu/h"));
    RadioButton1 = Knopf(this, "RadioButton1", QStringLiteral("kcal/h"));
    RadioButton2 = Knopf(this, "RadioButton2", QStringLiteral("ton"));
    RadioButton3 = Knopf(this, "RadioButton3", QStringLiteral("kW"));
    RadioButton4 = Knopf(this, "RadioButton4", QStringLiteral("HP"));
    RadioButton8 = Knopf(this, "RadioButton8", QStringLiteral("PS"));
    RadioButton5 = Knopf(this, "RadioButton5", QStringLiteral("°C  -  K"));
    RadioButton9 = Knopf(this, "RadioButton9", QStringLiteral("°F  -  R"));
    Panel4 = Gruppe(this, "Panel4", {RadioButton6, RadioButton7, RadioButton1, RadioButton2});
    Panel2 = Gruppe(this, "Panel2", {RadioButton3, RadioButton4, RadioButton8});
    Panel3 = Gruppe(this, "Panel3", {RadioButton5, RadioButton9});
    Label22 = new QLabel(this);
    Label22->setObjectName(QStringLiteral("Label22"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    QFont fett = font();
    fett.setBold(true);
    for (QLabel* l : {Label22, Label3, Label4})
        l->setFont(fett);

    // The button's id is the unit index it stands for.
    kap_ = new QButtonGroup(this);
    kap_->addButton(RadioButton6, 0);
    kap_->addButton(RadioButton7, 1);
    // Ids follow the index order of `TEinheiten`, not the order on screen: ton is 2 and kcal/h is
    // 3, although kcal/h stands above ton in the panel. Swapping the two would store and convert
    // with the wrong unit.
    kap_->addButton(RadioButton2, 2);
    kap_->addButton(RadioButton1, 3);
    leist_ = new QButtonGroup(this);
    leist_->addButton(RadioButton3, 0);
    leist_->addButton(RadioButton4, 1);
    leist_->addButton(RadioButton8, 2);
    temp_ = new QButtonGroup(this);
    temp_->addButton(RadioButton5, 0);
    temp_->addButton(RadioButton9, 1);
    // `idClicked` comes from clicks only, not from `setChecked`, so `knoepfeSetzen` can set the
    // buttons without writing back into the state.
    connect(kap_, &QButtonGroup::idClicked, this, [](int i) { Einheiten.SelectCapacity(i); });
    connect(leist_, &QButtonGroup::idClicked, this, [](int i) { Einheiten.SelectPower(i); });
    connect(temp_, &QButtonGroup::idClicked, this, [](int i) { Einheiten.SelectTemperature(i); });

    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmEinheiten::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmEinheiten::BitBtn2Click);

    auto* g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0, 1, 3);
    g->addWidget(Label29, 1, 0, 1, 3);
    g->addWidget(Label22, 2, 0);
    g->addWidget(Label3, 2, 1);
    g->addWidget(Label4, 2, 2);
    g->addWidget(Panel4, 3, 0);
    g->addWidget(Panel2, 3, 1);
    g->addWidget(Panel3, 3, 2);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BitBtn1);
    knoepfe->addWidget(BitBtn2);
    g->addLayout(knoepfe, 4, 0, 1, 3);

    // Loading resets the shared state first, so creating the dialog replaces any choice made
    // before and not committed to the file. It has to come before `knoepfeSetzen`, which reads the
    // result.
    Einheiten.Laden(IniVerz);
    knoepfeSetzen();
    retranslateUi();
}

// The radio button captions are missing here on purpose of their content: they are unit symbols,
// set once in the constructor and the same in each language.
void TFrmEinheiten::retranslateUi() {
    setWindowTitle(tr("Einheiten"));
    Label1->setText(tr("Einstellungen"));
    Label29->setText(tr("Wählen Sie die Einheiten, in denen gerechnet werden soll !!"));
    Label22->setText(tr("Kälteleistung:"));
    Label3->setText(tr("Antriebsleistung:"));
    Label4->setText(tr("Temperatur:"));
    BitBtn1->setText(tr("OK"));
    BitBtn2->setText(tr("Abbrechen"));
}

void TFrmEinheiten::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    TODialog::changeEvent(e);
}

// Escape takes the same way as the Cancel button and is not passed on; other keys go to the base
// class.
void TFrmEinheiten::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        BitBtn2Click();
        return;
    }
    TODialog::keyPressEvent(e);
}

// The dialog object can be shown more than once, so the buttons are read from the state again
// before they appear.
void TFrmEinheiten::showEvent(QShowEvent* e) {
    knoepfeSetzen();
    TODialog::showEvent(e);
}

// Copies the state to the buttons. With Btu/h selected the capacity index is 1, so only the button
// with id 1 is checked. With nothing selected the index is 0 as well, and only the `selected` flag
// keeps kW from being checked.
void TFrmEinheiten::knoepfeSetzen() {
    // Nothing is checked until a unit of the group has been chosen once.
    for (auto [gruppe, gewaehlt, index] :
         {std::tuple{kap_, Einheiten.CapacitySelected(), Einheiten.CapacityIndex()},
          std::tuple{leist_, Einheiten.PowerSelected(), Einheiten.PowerIndex()},
          std::tuple{temp_, Einheiten.TemperatureSelected(), Einheiten.TemperatureIndex()}}) {
        // An exclusive group does not let its checked button be unchecked, so a group could not go
        // back to having none checked. Exclusivity returns once the buttons are set.
        gruppe->setExclusive(false);
        for (QAbstractButton* b : gruppe->buttons())
            b->setChecked(gewaehlt && gruppe->id(b) == index);
        gruppe->setExclusive(true);
    }
}

bool TFrmEinheiten::KeineEnergieEinheit() const {
    return !Einheiten.CapacitySelected();
}

void TFrmEinheiten::BitBtn1Click() {
    // Must be read before `Uebernehmen`, which overwrites the committed index. After a change from
    // °C to °F this is 0 while the committed index is already 1.
    const int vorher = Einheiten.CommittedTemperatureIndex();
    // A units file that cannot be written does not take the choice away: it holds for this session.
    QString fehler;
    // `Uebernehmen` commits before it writes, so the new units are already in force when the
    // exception arrives and the steps below run in both cases.
    try {
        Einheiten.Uebernehmen(IniVerz);
    } catch (const SelkonError& e) {
        fehler = e.message() + QLatin1Char(' ') +
                 tr("Die gewählten Einheiten gelten bis zum Ende dieser Sitzung.");
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        EinhLabelsSetzen(w);
    // Sent after the commit and the relabelling: a receiver finds the new unit in `Einheiten` and
    // gets the old one as the argument, and needs both to convert its values.
    emit EinheitenGeaendert(vorher);
    accept();
    // Shown last, when the units are applied and the dialog has closed; that is why the message
    // belongs to the parent window and not to this dialog.
    if (!fehler.isEmpty()) FehlerZeigen(fehler, parentWidget());
}

void TFrmEinheiten::BitBtn2Click() {
    reject();
}

// A single group without a selection is enough for the OK path, and clicks in the other groups are
// then kept. If only Btu/h was clicked on a first start, Cancel adds kW and °C and stores the
// indices 1, 0, 0.
void TFrmEinheiten::reject() {
    // Cancel, Escape and the close box: without any choice yet the defaults are taken and stored,
    // as with OK; otherwise the clicked buttons go back to the committed units.
    if (Einheiten.AbbrechenErgaenzen()) {
        knoepfeSetzen();
        BitBtn1Click();
        // `BitBtn1Click` has already closed the dialog as accepted; going on would reject it as
        // well.
        return;
    }
    // The buttons may still show the dropped clicks here; `showEvent` sets them from the state
    // next time.
    TODialog::reject();
}
