/*
 * Builds the technical-data window and keeps its controls in step with the record `z_`, on which
 * the functions of TechnikSeite.h calculate. A change of the operating point takes one path:
 * `einlesen` copies the input fields into the record, a record function recalculates, `anzeigen`
 * writes texts, visibility and enabled state back, and `seitenFuellen` refreshes the diagram and
 * the current page. A state set on a declared control alone is therefore lost at the next
 * `anzeigen`; it has to go into the record. Field checks run through `pruefen`, which keeps one
 * bad value from being reported repeatedly.
 */
#include "Technik.h"
#include "TechnikSeiten.h"

#include "Defs.h"
#include "EinhLabels.h"
#include "Einheiten.h"
#include "Ergebnisliste.h"
#include "Fehler.h"
#include "HilfTxt.h"
#include "Hilfe.h"
#include "OEdit.h"
#include "SpinKnopf.h"
#include "Unit2.h"
#include "Zahlen.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kHilfeThema = 10;
// Shared by the tooltip of Image3 and the box its click opens. The macro only marks the text for
// the translation files; it stays German here and is translated where it is used.
const char* const kZwischenkuehlerHilfe = QT_TRANSLATE_NOOP(
    "TFrmTechnik", "Temperatur des unterkühlten Kältemittels am Zwischenkühleraustritt bezogen "
                   "auf Null Kelvin Unterkühlung am Zwischenkühlereingang");

} // namespace

// The order counts: `anlegen` creates the controls that the later steps touch, and the warnings
// window must exist before `anzeigen` writes the article name into it. `retranslateUi` runs before
// `anzeigen` so that texts held in the record replace the translated default captions and not the
// other way round. The saved page is chosen last. No article is loaded yet, so no page is filled
// here.
TFrmTechnik::TFrmTechnik(TDataModule1* dm, TStoff* stoff, QWidget* parent)
    : TOForm(parent), dm_(dm), stoff_(stoff) {
    setObjectName(QStringLiteral("FrmTechnik"));
    setProperty("HelpContext", kHilfeThema);
    Hinweise = new TFrmHinweise(this);
    anlegen();
    FensterAnlegen(z_, Einheiten);
    retranslateUi();
    anzeigen();
    LayoutLesen();
}

TFrmTechnik::~TFrmTechnik() = default;

// Creates the controls first and connects them afterwards. `KMListbox` and `cmbHZ` come from
// `anlegenEingaben`, so their connections have to stay below that call.
void TFrmTechnik::anlegen() {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(6, 4, 6, 4);
    TechMenu = Benannt(new QMenuBar(this), "TechMenu");
    haupt->setMenuBar(TechMenu);
    TechMenu->hide(); // a docked window lends its entries to the main window's menu
    Extras1 = TechMenu->addMenu(QString());
    Extras1->setObjectName(QStringLiteral("Extras1"));
    // The action is returned through the reference into the window's member; its caption stays
    // empty until `retranslateUi` sets it.
    auto eintrag = [this](QAction*& a, const char* name, auto aktion) {
        a = Extras1->addAction(QString());
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, Aktion(this, aktion));
    };
    // The entries click the matching buttons, so menu and button share one handler. A click on a
    // disabled button does nothing, which makes the entry follow the button's enabled state.
    eintrag(echnikausklinken1, "echnikausklinken1", [this] { btnUnlock->click(); });
    eintrag(echnikeinklinken1, "echnikeinklinken1", [this] { btnLock->click(); });
    eintrag(Drucken1, "Drucken1", [this] { BitBtn3->click(); });
    eintrag(Hilfe1, "Hilfe1", [this] { HilfeZeigen(kHilfeThema, this); });
    eintrag(ZurckzurSuche1, "ZurckzurSuche1", [this] { CancelBtn->click(); });
    // Matches the hidden `btnLock` below: the window starts by offering to undock, and
    // `KnoepfeSetzen` later switches button and entry together.
    echnikeinklinken1->setVisible(false);
    auto* kopf = new QHBoxLayout;
    haupt->addLayout(kopf);
    ComboBox1 = Benannt(new QComboBox(this), "ComboBox1");
    ComboBox1->setMinimumWidth(385);
    QFont fett = ComboBox1->font();
    fett.setBold(true);
    ComboBox1->setFont(fett);
    kopf->addWidget(ComboBox1);
    pol = Benannt(new QPushButton(this), "pol");
    pol->hide();
    kopf->addWidget(pol);
    kopf->addStretch();
    // The certificate logos of the article (filled by the descriptive pages' module).
    Panel8 = Benannt(new QWidget(this), "Panel8");
    Panel8->setFixedSize(241, 75);
    Panel8->hide();
    kopf->addWidget(Panel8);
    auto knopf = [&](QToolButton*& b, const char* name, QStyle::StandardPixmap bild, const char* hinweis) {
        b = Benannt(new QToolButton(this), name);
        b->setIcon(style()->standardIcon(bild));
        b->setFixedSize(29, 29);
        texte_.Hinweis(b, hinweis);
        kopf->addWidget(b);
    };
    knopf(BitBtn3, "BitBtn3", QStyle::SP_FileDialogDetailedView,
          QT_TRANSLATE_NOOP("TFrmTechnik", "Suchergebnis drucken"));
    knopf(CancelBtn, "CancelBtn", QStyle::SP_ArrowBack, QT_TRANSLATE_NOOP("TFrmTechnik", "Zurück"));
    knopf(btnUnlock, "btnUnlock", QStyle::SP_TitleBarNormalButton,
          QT_TRANSLATE_NOOP("TFrmTechnik", "Alternativer Verdichter"));
    knopf(btnLock, "btnLock", QStyle::SP_TitleBarMinButton,
          QT_TRANSLATE_NOOP("TFrmTechnik", "Diese Seite einklinken"));
    btnLock->hide();

    auto* mitte = new QHBoxLayout;
    haupt->addLayout(mitte);
    auto* eingaben = new QGridLayout;
    auto* ausgaben = new QGridLayout;
    mitte->addLayout(eingaben);
    mitte->addSpacing(24);
    mitte->addLayout(ausgaben);
    mitte->addStretch();
    anlegenEingaben(eingaben);
    anlegenAusgaben(ausgaben);

    PageControl1 = Benannt(new QTabWidget(this), "PageControl1");
    // The object name set here is the key for the record, for the fill hooks and for the saved
    // layout. The tab starts without a caption; the German title is kept as a property so that
    // each language switch translates from the source text.
    for (const TSeitenName& seite : TechnikSeitenNamen()) {
        auto* s = Benannt(new QWidget(PageControl1), seite.name);
        const int i = PageControl1->addTab(s, QString());
        s->setProperty("Titel", QByteArray(seite.titel));
        if (seite.sichtbar == TSeitenSichtbarkeit::Nie) PageControl1->setTabVisible(i, false);
    }
    {
        // Never shown: carries the texts the data sheet takes in the window's language.
        QWidget* s = Seite("TntTabSheet1");
        auto* l = new QVBoxLayout(s);
        auto* leistungsdaten = Benannt(new QLabel(s), "lblLeistungsdaten");
        texte_.Text(leistungsdaten, QT_TRANSLATE_NOOP("TFrmTechnik", "Leistungsdaten"));
        auto* vorbehalten = Benannt(new QLabel(s), "Label59");
        texte_.Text(vorbehalten, QT_TRANSLATE_NOOP("TFrmTechnik", "Änderungen vorbehalten."));
        l->addWidget(leistungsdaten);
        l->addWidget(vorbehalten);
    }
    // Chosen before `currentChanged` is connected below, so building the window does not start a
    // page fill.
    PageControl1->setCurrentWidget(Seite("TabSheet2"));
    haupt->addWidget(PageControl1, 1);

    // Without an article there is nothing to fill, so a tab change then only changes the page.
    connect(PageControl1, &QTabWidget::currentChanged, this, Aktion(this, [this] {
                if (z_.AktArtikelID) PageControl1Change();
            }));
    BeschreibungsSeitenAnlegen(this);
    DiagrammSeitenAnlegen(this);

    // `activated` is sent for a choice by the user, not for an index set by the program.
    // `anzeigen` can therefore rebuild the lists without starting another article change.
    connect(ComboBox1, &QComboBox::activated, this, Aktion(this, &TFrmTechnik::ComboBox1Change));
    connect(KMListbox, &QComboBox::activated, this, Aktion(this, &TFrmTechnik::KMListboxChange));
    connect(pol, &QPushButton::clicked, this, Aktion(this, &TFrmTechnik::polClick));
    connect(BitBtn3, &QToolButton::clicked, this, Aktion(this, [this] { emit DatenblattGewuenscht(); }));
    // What "back", undocking and docking do is supplied from outside through these three
    // callbacks; while one is not set, its button has no effect.
    connect(CancelBtn, &QToolButton::clicked, this, Aktion(this, [this] {
                if (Zurueck) Zurueck(this);
            }));
    connect(btnUnlock, &QToolButton::clicked, this, Aktion(this, [this] {
                if (Ausklinken) Ausklinken(this);
            }));
    connect(btnLock, &QToolButton::clicked, this, Aktion(this, [this] {
                if (Einklinken) Einklinken(this);
            }));
    // The list is only another way to fill `ediHz`, which stays the frequency field that
    // `einlesen` reads. Whatever is not "60" counts as 50, and the value then takes the same way
    // as a typed one.
    connect(cmbHZ, &QComboBox::activated, this, Aktion(this, [this] {
                ediHz->setText(cmbHZ->currentText() == QLatin1String("60") ? QStringLiteral("60")
                                                                           : QStringLiteral("50"));
                FeldVerlassen(ediHz);
            }));
}

// The position in the table decides the grid row: the refrigerant takes row 0, `ediHz` row 1,
// `ediHZ2` row 2 and so on to `tue` in row 9. Inserting a row before `ediHz` would separate it
// from the tandem caption, which is placed in row 1 by number.
void TFrmTechnik::anlegenEingaben(QGridLayout* g) {
    int zeile = 0;
    auto beschriftung = [&](const char* name, const char* text) {
        auto* l = Benannt(new QLabel(this), name);
        texte_.Text(l, text);
        return l;
    };
    auto* l29 = beschriftung("Label29", QT_TRANSLATE_NOOP("TFrmTechnik", "Kältemittel"));
    KMListbox = Benannt(new QComboBox(this), "KMListbox");
    g->addWidget(l29, zeile, 0);
    g->addWidget(KMListbox, zeile++, 1, 1, 3);
    // `feld` and `spin` are the addresses of the window's members, so the loop can store the new
    // controls in them. A `tag` of 0 leaves the unit label without a unit kind, as for the
    // frequencies and the speed.
    struct Eingabe {
        TOEdit** feld;
        const char* name;
        TSpinKnopf** spin;
        const char* spinName;
        const char* caption;
        const char* text;
        const char* einheit;
        int tag;
        int nachKomma;
    };
    const Eingabe liste[] = {
        {&ediHz, "ediHz", &SpinButton2, "SpinButton2", "Label10",
         QT_TRANSLATE_NOOP("TFrmTechnik", "Frequenz"), "Label11", 0, -1},
        {&ediHZ2, "ediHZ2", &SpinButton3, "SpinButton3", "TntLabel19",
         QT_TRANSLATE_NOOP("TFrmTechnik", "Frequenz Verdichter 2"), "TntLabel20", 0, -1},
        {&ediN, "ediN", &SpinButton1, "SpinButton1", "Label21", QT_TRANSLATE_NOOP("TFrmTechnik", "Drehzahl"),
         "Label9", 0, -1},
        {&t0, "t0", &Spt0, "Spt0", "Label7", QT_TRANSLATE_NOOP("TFrmTechnik", "Verdampfungstemperatur"),
         "Label3", EinheitTemperatur, 1},
        {&tc, "tc", &Sptc, "Sptc", "Label6", QT_TRANSLATE_NOOP("TFrmTechnik", "Verflüssigungstemperatur"),
         "Label2", EinheitTemperatur, 1},
        {&tle, "tle", &Sptle, "Sptle", "tletxt", QT_TRANSLATE_NOOP("TFrmTechnik", "Lufteintrittstemperatur"),
         "tletxt2", EinheitTemperatur, 1},
        {&tu, "tu", &sptu, "sptu", "Label4", QT_TRANSLATE_NOOP("TFrmTechnik", "Unterkühlung"), "Label12",
         EinheitTempDifferenz, -1},
        {&tsaug, "tsaug", &sptsaug, "sptsaug", "Label8",
         QT_TRANSLATE_NOOP("TFrmTechnik", "Sauggastemperatur"), "Label14", EinheitTemperatur, 1},
        {&tue, "tue", &sptue, "sptue", "Label5", QT_TRANSLATE_NOOP("TFrmTechnik", "Überhitzung (Verdampfer)"),
         "Label13", EinheitTempDifferenz, -1},
    };
    // The member is assigned before the comparisons with `tc` and `ediHz` further down; they
    // recognise the row by that member and would miss it if the assignment came later.
    for (const Eingabe& e : liste) {
        auto* l = beschriftung(e.caption, e.text);
        auto* feld = Benannt(new TOEdit(this), e.name);
        feld->setNachKomma(e.nachKomma);
        feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        feld->setFixedWidth(70);
        // Subcooling and superheat are never negative: the minus key is refused.
        if (e.feld == &tu || e.feld == &tue) feld->setMinusErlaubt(false);
        *e.feld = feld;
        auto* spin = Benannt(new TSpinKnopf(this), e.spinName);
        *e.spin = spin;
        auto* einheit = Benannt(new QLabel(this), e.einheit);
        if (e.tag) TagSetzen(einheit, e.tag);
        g->addWidget(l, zeile, 0);
        g->addWidget(feld, zeile, 1);
        g->addWidget(spin, zeile, 2);
        g->addWidget(einheit, zeile, 3);
        // `tcle` lies in the same grid cell as `tc`, so the two must not be visible together. It
        // is read-only because the condensing temperature of an air-cooled unit follows from the
        // air inlet temperature; `VorgabenSchreiben` reads it in that case.
        if (feld == tc) {
            tcle = Benannt(new TOEdit(this), "tcle");
            tcle->setNachKomma(1);
            tcle->setReadOnly(true);
            tcle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tcle->setFixedWidth(70);
            g->addWidget(tcle, zeile, 1);
        }
        // The 50/60 list lies over the free frequency field in the same cell; the visibility in
        // the record has to pick one of them.
        if (feld == ediHz) {
            cmbHZ = Benannt(new QComboBox(this), "cmbHZ");
            cmbHZ->addItems({QStringLiteral("50"), QStringLiteral("60")});
            g->addWidget(cmbHZ, zeile, 1);
        }
        ++zeile;
        // Leaving the field checks it with `perTaste` false: an unchanged bad value that was
        // already reported stays silent.
        connect(feld, &QLineEdit::editingFinished, this, [this, feld] { FeldPruefen(feld, false); });
        // Return is refused by the field (it beeps); its release recalculates.
        feld->installEventFilter(this);
        // A click on the spin button is a deliberate action, so its error is reported again even
        // if nothing changed. `feld` is captured by value because the loop variable is gone when
        // the click comes.
        connect(spin, &TSpinKnopf::Geklickt, this,
                [this, feld](int schritt) { pruefen([&] { SpinClick(feld, schritt); }, true); });
    }
    // Tandem and open-compressor captions share the places above.
    auto* tandem1 = beschriftung("TntLabel21", QT_TRANSLATE_NOOP("TFrmTechnik", "Frequenz Verdichter 1"));
    tandem1->hide();
    g->addWidget(tandem1, 1, 0); // the row of ediHz
    // After nine inputs `zeile` is 10, the first free row. It takes the spare height, so the rows
    // above stay together.
    g->setRowStretch(zeile, 1);
}

// The results start in row 1 and follow the table, except that `strom` and `spannung` share row 4.
// That gives `Q2` 1, `Q3` 2, `pan` 3, `Edit4` 5, `Edit7` 6, `Edit5` 7 and `tFUA` 8. The tandem
// columns rely on the first four, so the order of the table is part of the layout.
void TFrmTechnik::anlegenAusgaben(QGridLayout* g) {
    // `einheit` is nullptr for a result without a unit, as for the COP; no unit label is then
    // created.
    struct Ausgabe {
        TOEdit** feld;
        const char* name;
        const char* caption;
        const char* text;
        const char* einheit;
        int tag;
    };
    const Ausgabe liste[] = {
        {&Q2, "Q2", "Label18", QT_TRANSLATE_NOOP("TFrmTechnik", "Verdichterkälteleistung"), "Label30",
         EinheitLeistung},
        {&Q3, "Q3", "Label17", QT_TRANSLATE_NOOP("TFrmTechnik", "Verdampferkälteleistung"), "Label31",
         EinheitLeistung},
        {&pan, "pan", "Label52", QT_TRANSLATE_NOOP("TFrmTechnik", "Leistungsaufnahme"), "Label33",
         EinheitAntrieb},
        {&strom, "strom", "stromtext", QT_TRANSLATE_NOOP("TFrmTechnik", "Stromaufnahme"), "StromText2", 0},
        {&spannung, "spannung", "drehmomenttext", QT_TRANSLATE_NOOP("TFrmTechnik", "Drehmoment"),
         "DrehmomentText2", 0},
        {&Edit4, "Edit4", "Label22", QT_TRANSLATE_NOOP("TFrmTechnik", "Kälteleistungszahl (COP)"), nullptr,
         0},
        {&Edit7, "Edit7", "Label23", QT_TRANSLATE_NOOP("TFrmTechnik", "Verflüssigungsleistung"), "Label34",
         EinheitLeistung},
        {&Edit5, "Edit5", "Label20", QT_TRANSLATE_NOOP("TFrmTechnik", "Massenstrom"), "Label35", 0},
        {&tFUA, "tFUA", "TntLabel23",
         QT_TRANSLATE_NOOP("TFrmTechnik", "Temperatur am Zwischenkühleraustritt"), "TntLabel22",
         EinheitTemperatur},
    };
    // Row 0 holds the captions of a tandem's columns; the results start below it.
    int zeile = 1;
    for (const Ausgabe& a : liste) {
        auto* l = Benannt(new QLabel(this), a.caption);
        texte_.Text(l, a.text);
        auto* feld = Benannt(new TOEdit(this), a.name);
        feld->setReadOnly(true);
        // Keeps the result fields out of the tab order, so the keyboard moves between inputs only.
        feld->setFocusPolicy(Qt::NoFocus);
        feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        feld->setFixedWidth(80);
        // Capacities in Btu/h and kcal/h run into five digits: grouped, as the user reads them.
        const bool gross =
            a.feld == &Q2 || a.feld == &Q3 || a.feld == &pan || a.feld == &Edit5 || a.feld == &Edit7;
        feld->setTausender(gross);
        // The mass flow gets three decimals, the capacities and the power two. The other results
        // keep the field's own setting.
        if (gross) feld->setNachKomma(a.feld == &Edit5 ? 3 : 2);
        *a.feld = feld;
        g->addWidget(l, zeile, 0);
        // The power row has two captions in one cell, "Leistungsaufnahme" and "Antriebsleistung".
        // The second starts hidden, and both then follow the record.
        if (feld == pan) {
            auto* l19 = Benannt(new QLabel(this), "Label19");
            texte_.Text(l19, QT_TRANSLATE_NOOP("TFrmTechnik", "Antriebsleistung"));
            l19->hide();
            g->addWidget(l19, zeile, 0);
        }
        g->addWidget(feld, zeile, 1);
        QLabel* u = nullptr;
        if (a.einheit) {
            u = Benannt(new QLabel(this), a.einheit);
            if (a.tag) TagSetzen(u, a.tag);
            g->addWidget(u, zeile, 2);
        }
        if (feld == strom) {
            // The current's row keeps its place when the current is not shown (another frequency
            // than 50 or 60 Hz, no motor): the rows below do not move up. The torque of an open
            // compressor takes the same place.
            for (QWidget* w :
                 {static_cast<QWidget*>(l), static_cast<QWidget*>(feld), static_cast<QWidget*>(u)}) {
                // `sizePolicy()` returns a copy, so the changed policy has to be set again. The
                // unit label `u` is used without a test because the table entry of `strom` names
                // one.
                QSizePolicy sp = w->sizePolicy();
                sp.setRetainSizeWhenHidden(true);
                w->setSizePolicy(sp);
            }
            // Skips the row increment, so the next entry, the torque, lands in row 4 as well.
            continue;
        }
        ++zeile;
    }
    // Information icons: how the capacity is rated (beside the capacity, for one compressor and
    // for a tandem), and what the intermediate cooler's temperature is.
    auto info = [this](QToolButton*& b, const char* name) {
        b = Benannt(new QToolButton(this), name);
        b->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
        b->setFixedSize(16, 20);
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
    };
    info(Image4, "Image4");
    info(Image5, "Image5");
    info(Image3, "Image3");
    // Both capacity icons lie in the cell beside `Q2`, one for the single compressor and one for
    // the tandem, and open the same help.
    g->addWidget(Image4, 1, 5);
    g->addWidget(Image5, 1, 5);
    // The loop has left `zeile` at 9, so `zeile - 1` is row 8, the row of `tFUA`. A result added
    // after `tFUA` would take this icon with it.
    g->addWidget(Image3, zeile - 1, 5);
    texte_.Hinweis(Image3, kZwischenkuehlerHilfe);
    connect(Image4, &QToolButton::clicked, this, Aktion(this, &TFrmTechnik::Image4Click));
    connect(Image5, &QToolButton::clicked, this, Aktion(this, &TFrmTechnik::Image4Click));
    connect(Image3, &QToolButton::clicked, this, Aktion(this, &TFrmTechnik::Image3Click));

    // The second compressor's and the per-compressor columns of a tandem.
    TOEdit** tandem[] = {&Q2V1, &Q3V1, &panV1, &StromV1, &Q2V2, &Q3V2, &panV2, &StromV2};
    const char* namen[] = {"Q2V1", "Q3V1", "panV1", "StromV1", "Q2V2", "Q3V2", "panV2", "StromV2"};
    // The two arrays run in parallel: four values of compressor 1, then four of compressor 2. The
    // index gives the cell, for example i = 5 (`Q3V2`): row 1 + 5 % 4 = 2, the row of `Q3`, and
    // column 3 + 5 / 4 = 4, the column of compressor 2.
    for (int i = 0; i < 8; ++i) {
        auto* feld = Benannt(new TOEdit(this), namen[i]);
        feld->setReadOnly(true);
        feld->setFocusPolicy(Qt::NoFocus);
        feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        feld->setFixedWidth(70);
        *tandem[i] = feld;
        g->addWidget(feld, 1 + i % 4, 3 + i / 4);
    }
    // The captions of the tandem's columns: the main fields carry the total of both compressors.
    const std::pair<const char*, int> spalten[] = {
        {"lblSumme", 1}, {"lblVerdichter1", 3}, {"lblVerdichter2", 4}};
    for (const auto& [name, spalte] : spalten) {
        auto* l = Benannt(new QLabel(this), name);
        l->hide();
        g->addWidget(l, 0, spalte, Qt::AlignLeft | Qt::AlignBottom);
    }
    auto* motorText = Benannt(new QLabel(this), "MotorComboText");
    texte_.Text(motorText, QT_TRANSLATE_NOOP("TFrmTechnik", "Motor"));
    MotorCombo = Benannt(new QLabel(this), "MotorCombo");
    g->addWidget(motorText, zeile, 0);
    g->addWidget(MotorCombo, zeile, 1, 1, 3);
}

// Runs at construction and at each language change. Window title, menu entries and tabs are set
// one by one here; the other captions are handed to `texte_` when they are created.
void TFrmTechnik::retranslateUi() {
    setWindowTitle(texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmTechnik", "Technische Daten")));
    texte_.Uebersetzen();
    Extras1->setTitle(texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmTechnik", "Extras")));
    echnikausklinken1->setText(texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmTechnik", "Alternativ-Verdichter")));
    echnikeinklinken1->setText(
        texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmTechnik", "Alternativ-Verdichter schließen")));
    Drucken1->setText(texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmTechnik", "Drucken")));
    Hilfe1->setText(texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmTechnik", "Hilfe")));
    ZurckzurSuche1->setText(texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmTechnik", "Zurück zur Suche")));
    // The menu in the main window holds copies of the captions, so it is built anew when the
    // language changes.
    if (menueVerliehen_) MenueEintragen(false);
    // Translates from the stored German title, not from the text on the tab: after the first
    // switch that text is already a translation and could not be looked up again.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabText(
            i, texte_.Uebersetzt(PageControl1->widget(i)->property("Titel").toByteArray().constData()));
}

// Gives nullptr for an unknown name; `LayoutLesen` uses this to test a saved page name.
QWidget* TFrmTechnik::Seite(const char* name) const {
    return PageControl1->findChild<QWidget*>(QLatin1String(name));
}

// Changes the page without `currentChanged`, so the page is not filled. A caller that needs its
// content calls `PageControl1Change` afterwards, as `tabsZeigen` does.
void TFrmTechnik::SeiteZeigen(const char* name) {
    const QSignalBlocker sperre(PageControl1);
    PageControl1->setCurrentWidget(Seite(name));
}

void TFrmTechnik::tabsZeigen() {
    // A hidden tab that is shown gives way to "Techn. Daten", which then fills itself.
    bool gewechselt = false;
    for (int i = 0; i < PageControl1->count(); ++i) {
        QWidget* seite = PageControl1->widget(i);
        // `F` throws for a name that is not declared, so a page added to `TechnikSeitenNamen` must
        // also stand in `Steuerelemente`.
        const bool sichtbar = z_.F(seite->objectName()).sichtbar;
        if (!sichtbar && PageControl1->currentWidget() == seite) {
            SeiteZeigen("TabSheet2");
            gewechselt = true;
        }
        // Setting a tab visible shows its page as well, over the current one: only changes are set,
        // and only the current page stays shown.
        if (PageControl1->isTabVisible(i) != sichtbar) PageControl1->setTabVisible(i, sichtbar);
        if (seite != PageControl1->currentWidget()) seite->hide();
    }
    // Filled after the loop, when all tabs have their final state.
    if (gewechselt && z_.AktArtikelID) PageControl1Change();
}

// Looks up the fill function by the page's object name. A page without an entry, or with an empty
// one, is left as it is.
void TFrmTechnik::PageControl1Change() {
    if (QWidget* seite = PageControl1->currentWidget()) {
        const auto it = Haken.SeiteFuellen.find(seite->objectName());
        if (it != Haken.SeiteFuellen.end() && it->second) it->second();
    }
}

// The tabs are set a second time at the end although `anzeigen` has just done it, because the fill
// functions may change the visibility of a page in the record.
void TFrmTechnik::seitenFuellen() {
    if (z_.AktArtikelID == 0) return;
    if (Haken.DiagrammZeichnen) Haken.DiagrammZeichnen();
    PageControl1Change();
    for (const auto& haken : {Haken.MasseHolen, Haken.BildHolen, Haken.ZertLogosAnzeigen})
        if (haken) haken();
    tabsZeigen(); // a page may have hidden its tab
}

// The fields are read first: `neuesBild` writes the record back to the controls, and a typed value
// not yet read would be overwritten by the old one.
void TFrmTechnik::NeuRechnen() {
    einlesen();
    neuesBild();
}

// The layout is written before the base class handles the event. The result of `Ausfuehren` is not
// used, so the window goes on closing even when writing fails.
void TFrmTechnik::closeEvent(QCloseEvent* e) {
    Hinweise->close();
    Ausfuehren(this, [this] { LayoutSchreiben(); });
    for (const auto& haken : Haken.Schliessen)
        haken();
    TOForm::closeEvent(e);
}

// Return works in two steps: the press remembers the field, the release in the same field starts
// the check. Auto-repeat is ignored, so holding the key down recalculates once. The event is
// passed on to the base class in either case.
bool TFrmTechnik::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
        const auto* k = static_cast<QKeyEvent*>(e);
        auto* feld = qobject_cast<TOEdit*>(o);
        const bool eingabe = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (feld && eingabe && !feld->isReadOnly() && !k->isAutoRepeat()) {
            if (e->type() == QEvent::KeyPress) {
                returnFeld_ = feld;
            } else if (returnFeld_ == feld) {
                // Only the release of a Return pressed in this field: the one that closed a
                // message was pressed in the message.
                returnFeld_ = nullptr;
                FeldPruefen(feld, true);
            }
        }
    }
    return TOForm::eventFilter(o, e);
}

// The captions are translated first; the recalculation that follows then puts the record's own
// texts over them.
void TFrmTechnik::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        retranslateUi();
        Ausfuehren(this, [this] { spracheGewechselt(); });
    }
    TOForm::changeEvent(e);
}

// `zahlen_` is the notation in which the fields were last written. `QLocale neu` takes the
// application's default locale, which must therefore already be the new one when the event
// arrives.
void TFrmTechnik::spracheGewechselt() {
    // The fields hold numbers in the old language's notation ("-10,5" in German is "-105" to an
    // English reader): they keep their values.
    const QLocale neu;
    if (zahlen_ != neu)
        for (TOEdit* feld : {ediHz, ediHZ2, ediN, t0, tc, tle, tu, tsaug, tue}) {
            // For example, German "1.234,5" loses its group separator, "1234,5" is read as 1234.5
            // and written again in the new notation. A text that is not a number stays as typed.
            QString text = feld->text().trimmed();
            if (!zahlen_.groupSeparator().isEmpty()) text.remove(zahlen_.groupSeparator());
            bool ok = false;
            const double w = zahlen_.toDouble(text, &ok);
            if (ok) feld->setText(ZahlAllgemein(w));
        }
    // Stored after the conversion, which still needs the old notation, and before the
    // recalculation, which works on the converted texts.
    zahlen_ = neu;
    // The pages and outputs are filled again in the new language.
    z_.Seitenmarken.clear();
    for (const auto& haken : Haken.Sprachwechsel)
        haken();
    if (z_.AktArtikelID) NeuRechnen();
}

// Docked, the window hides its own menu bar and lends the entries to the main window; undocked, it
// is the reverse. `KnoepfeSetzen` has to come before `MenueEintragen`, because the lent entries
// copy the visibility that the originals have at that moment.
void TFrmTechnik::SetAngedockt(bool ja) {
    angedockt_ = ja;
    KnoepfeSetzen(ja);
    TechMenu->setVisible(!ja);
    MenueEintragen(!ja);
}

void TFrmTechnik::KnoepfeSetzen(bool ausklinkenZeigen) {
    btnUnlock->setVisible(ausklinkenZeigen);
    btnLock->setVisible(!ausklinkenZeigen);
    echnikausklinken1->setVisible(ausklinkenZeigen);
    echnikeinklinken1->setVisible(!ausklinkenZeigen);
}

// Any menu marked with the tag -99 is removed before a new one is inserted, so repeated calls do
// not pile up entries and the last window to call supplies the menu. Without a main window nothing
// happens, and `menueVerliehen_` keeps its value.
void TFrmTechnik::MenueEintragen(bool entfernen) {
    if (!Hauptfenster) return;
    QMenuBar* leiste = Hauptfenster->menuBar();
    // `actions()` returns a list of its own, so removing an entry from the bar does not disturb
    // the loop.
    for (QAction* a : leiste->actions())
        if (a->property("Tag").toInt() == -99) {
            leiste->removeAction(a);
            if (QMenu* m = a->menu()) m->deleteLater(); // it may be the one whose entry runs now
        }
    menueVerliehen_ = !entfernen;
    if (entfernen) return;
    // A mnemonic such as "(&E)" is exactly four characters long, which is what is cut off below.
    // The pattern requires it at the very end, so a title without one is not shortened.
    QString titel = Extras1->title();
    // Chinese and Korean captions carry their mnemonic as "(&X)" at the end: the main menu's
    // entry goes without it.
    if ((SprachCode == QLatin1String("Ko") || SprachCode == QLatin1String("Cn")) &&
        titel.contains(QRegularExpression(QStringLiteral("\\(&.\\)$"))))
        titel.chop(4);
    auto* menue = new QMenu(titel, leiste);
    menue->setObjectName(QStringLiteral("TechnikExtras"));
    menue->menuAction()->setProperty("Tag", -99);
    // Stays nullptr when the main window has no help menu; `insertMenu` then appends the new menu
    // at the end.
    QAction* vor = nullptr;
    for (QAction* a : leiste->actions())
        if (a->menu() && a->menu()->objectName() == QLatin1String("MenuHilfe")) vor = a;
    leiste->insertMenu(vor, menue);
    // Each copy takes text and visibility as they are now and does not follow later changes, so
    // the menu has to be built again after these. Triggering a copy triggers the original, and its
    // handler runs as from the window's own menu.
    for (QAction* a : Extras1->actions()) {
        QAction* kopie = menue->addAction(a->text());
        kopie->setObjectName(a->objectName());
        kopie->setVisible(a->isVisible());
        kopie->setProperty("Tag", -99);
        connect(kopie, &QAction::triggered, a, &QAction::trigger);
    }
}

// Converts the shown values back to °C and K: 14 °F is stored as -10 °C, and a difference of 18 R
// as 10 K, without the offset of 32. It reads the controls and not the record, so it has to run
// after `anzeigen`, and only for a valid result.
void TFrmTechnik::VorgabenSchreiben() {
    auto zahl = [this](TOEdit* feld) {
        double w = 0;
        ZahlLesen(TausenderEntfernen(feld->text()), &w);
        return w;
    };
    Vorgaben.t0 = Einheiten.TemperatureToCelsius(zahl(t0));
    // On an air-cooled unit the condensing temperature stands in `tcle`; `tc` is not the input
    // then.
    Vorgaben.tc = Einheiten.TemperatureToCelsius(zahl(z_.LuftGekuehlt ? tcle : tc));
    Vorgaben.tle = Einheiten.TemperatureToCelsius(zahl(tle));
    Vorgaben.tsaug = Einheiten.TemperatureToCelsius(zahl(tsaug));
    Vorgaben.tu = Einheiten.TempDiffToKelvin(zahl(tu));
    Vorgaben.tue = Einheiten.TempDiffToKelvin(zahl(tue));
    Vorgaben.Drehzahl = zahl(ediN);
    Vorgaben.Frequenz = zahl(ediHz);
    Vorgaben.Kaeltemittel = KMListbox->currentText();
}

// The key passed on is "-2" for R410A and R744 and "-1" for other refrigerants; the comparison
// ignores case.
void TFrmTechnik::Image4Click() {
    const QString km = z_.F("KMListbox").text.toUpper();
    HilfsTextZeigen(this, km == QLatin1String("R410A") || km == QLatin1String("R744") ? QStringLiteral("-2")
                                                                                      : QStringLiteral("-1"));
}

void TFrmTechnik::Image3Click() {
    HilfsTextZeigen(this, texte_.Uebersetzt(kZwischenkuehlerHilfe));
}

// Reads the nine typed inputs. Article and refrigerant are missing on purpose of the order: their
// handlers write them into the record after this call. `spracheGewechselt` and `pruefen` go
// through the same nine fields, so a new input belongs in all three lists.
void TFrmTechnik::einlesen() {
    for (TOEdit* e : {ediHz, ediHZ2, ediN, t0, tc, tle, tu, tsaug, tue})
        z_.F(e->objectName()).text = e->text();
}

// The record wins over the controls here, so whatever the user typed must have been read before.
// Signals are blocked while lists and fields are written.
void TFrmTechnik::anzeigen() {
    {
        const QSignalBlocker a(ComboBox1), b(KMListbox);
        ComboBox1->clear();
        ComboBox1->addItems(z_.Items);
        // `MatchFixedString` ignores case, whereas the refrigerant below must match exactly. A
        // refrigerant that is not in the list leaves that box without a selection.
        ComboBox1->setCurrentIndex(ComboBox1->findText(z_.F("ComboBox1").text, Qt::MatchFixedString));
        if (ComboBox1->currentIndex() < 0) {
            // The shown designation may be another form of a list entry: shown as the current text.
            ComboBox1->setEditable(true);
            // An editable box can show a text that is not in its list, for example "4/8" on the
            // slow winding when the list has "8/4". The read-only line edit keeps the user from
            // typing, so choosing from the list remains the only input.
            ComboBox1->lineEdit()->setReadOnly(true);
            ComboBox1->setEditText(z_.F("ComboBox1").text);
        }
        KMListbox->clear();
        KMListbox->addItems(z_.Kaeltemittelliste);
        KMListbox->setCurrentIndex(KMListbox->findText(z_.F("KMListbox").text));
    }
    // Every declared control as the record has it: its text and whether it is shown.
    for (const TSteuerelement& s : Steuerelemente()) {
        const QString name = QLatin1String(s.name);
        const TFeld& feld = z_.F(name);
        // Pages show as their tabs (tabsZeigen), notes in the warnings window (below).
        if (s.art == TSteuerArt::Seite || s.art == TSteuerArt::Hinweis) continue;
        QWidget* w = findChild<QWidget*>(name);
        // A declared control without a widget in this window is passed over.
        if (!w) continue;
        if (name != QLatin1String("ComboBox1") && name != QLatin1String("KMListbox")) {
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                const QSignalBlocker sperre(e);
                e->setText(feld.text);
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                // A caption without a text in the record keeps its translated text.
                if (!feld.text.isEmpty() || s.art == TSteuerArt::Text) l->setText(feld.text);
            } else if (auto* c = qobject_cast<QComboBox*>(w)) {
                // A list that is not editable takes over only a text it contains; with another one
                // the selection stays as it was.
                c->setCurrentText(feld.text);
            } else if (auto* p = qobject_cast<QPushButton*>(w)) {
                p->setText(feld.text);
            }
        }
        // Outside the text branch, so the article and refrigerant lists follow the record's
        // visibility and enabled state too.
        w->setVisible(feld.sichtbar);
        w->setEnabled(feld.aktiv);
    }
    tabsZeigen();

    // In °F the suction gas temperature is a whole number, as the refresh writes it.
    tsaug->setNachKomma(Einheiten.CommittedTemperatureIndex() == 1 ? 0 : 1);
    // The warnings window shows the notes of this refresh, under the article's name.
    Hinweise->ArtikelSetzen(z_.F("ComboBox1").text);
    for (const QString& n : HinweisNamen())
        if (QWidget* l = Hinweise->findChild<QWidget*>(n)) l->setVisible(z_.F(n).sichtbar);
    if (isVisible()) Hinweise->HinweiseAktualisieren();
    // Runs after the loop above, so the texts it sets are not overwritten by those of the record.
    EinhLabelsSetzen(this);
}

// Expects the inputs in the record. A failure is thrown only after the window has been redrawn, so
// the message appears over a display that already matches the record. The exception means callers
// have to run this under `Aktion` or `Ausfuehren`.
void TFrmTechnik::neuesBild() {
    NeuesBild(*dm_, *stoff_, Einheiten, z_);
    anzeigen();
    seitenFuellen();
    if (z_.Gueltig) {
        // The last recalculated window sets the values the next opened window starts with.
        VorgabenSchreiben();
    } else if (!z_.Meldung.isEmpty()) {
        throw SelkonError(z_.Meldung);
    }
}

// Starts again from the default controls and then applies the hand-over, which includes the
// refresh; `neuesBild` is therefore not called. Unlike there, the values are not stored as the
// start values of the next window.
void TFrmTechnik::Oeffnen(const TTechnikAufruf& aufruf) {
    FensterAnlegen(z_, Einheiten);
    AusErgebnislisteOeffnen(*dm_, *stoff_, Einheiten, z_, aufruf);
    anzeigen();
    seitenFuellen();
    if (!z_.Gueltig && !z_.Meldung.isEmpty()) throw SelkonError(z_.Meldung);
}

// The inputs are read before the article changes, so values typed but not yet checked are taken
// along. The last argument marks the user's own choice, which applies the R22 rule to the
// refrigerant.
void TFrmTechnik::ComboBox1Change() {
    einlesen();
    z_.F("ComboBox1").text = ComboBox1->currentText();
    ArtikelWechsel(*dm_, *stoff_, Einheiten, z_, true);
    anzeigen();
    seitenFuellen();
}

// The refrigerant is remembered before the article change runs, so that it outlasts later ones.
// The change is called with false: the refrigerant just picked must not be reset by the R22 rule.
void TFrmTechnik::KMListboxChange() {
    einlesen();
    z_.F("KMListbox").text = KMListbox->currentText();
    z_.GemerktesKaeltemittel = KMListbox->currentText();
    ArtikelWechsel(*dm_, *stoff_, Einheiten, z_, false);
    anzeigen();
    seitenFuellen();
}

// Steps the value and then treats the field as if the user had left it, so frequency limits and
// recalculation apply as for typed input. Subcooling stops at zero: 0.5 with a step of -1 gives
// -0.5 and becomes 0.
void TFrmTechnik::SpinClick(TOEdit* feld, int schritt) {
    const bool frequenz = feld == ediHz || feld == ediHZ2;
    double w = frequenz ? 50 : 0;
    ZahlLesen(TausenderEntfernen(feld->text()), &w);
    w += schritt;
    if (feld == tu && w < 0) w = 0;
    feld->setText(ZahlAllgemein(w));
    FeldVerlassen(feld);
}

// The frequency is limited in the field itself before reading, so record and display get the same
// value; an entry of 0 becomes 1, for example. All inputs are read, not just the one left. Errors
// come out as exceptions from `neuesBild`.
void TFrmTechnik::FeldVerlassen(TOEdit* feld) {
    if (feld == ediHz || feld == ediHZ2) feld->setText(HertzPruefen(z_.F("ComboBox1").text, feld->text()));
    einlesen();
    neuesBild();
}

void TFrmTechnik::FeldPruefen(TOEdit* feld, bool perTaste) {
    pruefen([&] { FeldVerlassen(feld); }, perTaste);
}

// Example: a text that is no number in `t0` is reported when the field is left, and the nine texts
// are remembered. Leaving a field again with the same texts is silent, while Return or a spin
// click (`wiederholen`) reports once more. A change in any of the nine fields makes the check run
// again.
void TFrmTechnik::pruefen(const std::function<void()>& aktion, bool wiederholen) {
    // The message box of a check takes the focus from the field: that is no new action.
    if (pruefungOffen_) return;
    QStringList eingaben;
    for (TOEdit* e : {ediHz, ediHZ2, ediN, t0, tc, tle, tu, tsaug, tue})
        eingaben << e->text();
    // Leaving a field whose bad value was already reported, unchanged, says nothing again.
    if (!wiederholen && !gemeldet_.isEmpty() && eingaben == gemeldet_) return;
    // Set while the action and its message box run, because the loss of focus caused by the box
    // leads back into this function. It is cleared after `Ausfuehren` returns, which has to turn
    // an error into false for this to work.
    pruefungOffen_ = true;
    const bool ok = Ausfuehren(this, aktion);
    pruefungOffen_ = false;
    if (ok) {
        gemeldet_.clear();
    } else {
        gemeldet_ = eingaben;
        returnFeld_ = nullptr; // a Return pressed while the message was open belongs to it
    }
}

// `PolUmschalten` changes only the record and leaves the refresh to its caller. Reading first lets
// its lower limit see the typed temperature: -30 °C with R404A becomes -25 °C on the slow winding.
void TFrmTechnik::polClick() {
    einlesen();
    PolUmschalten(*dm_, Einheiten, z_);
    neuesBild();
}

// `Einheiten` already holds the new unit while the fields still show numbers in the old one, hence
// the parameter: -10 read as °C becomes 14 in °F. The global function is called with `::` because
// the plain name would find this method. It refreshes the record itself, so `neuesBild` is not
// needed.
void TFrmTechnik::EinheitenGeaendert(int vorherigeTemperatur) {
    for (const auto& haken : Haken.EinheitenGeaendert)
        haken(vorherigeTemperatur);
    einlesen();
    ::EinheitenGeaendert(*dm_, *stoff_, Einheiten, z_, vorherigeTemperatur);
    anzeigen();
    seitenFuellen();
}

namespace {

// Callers test `IniVerz` for being empty first; the path is meaningful only with a directory.
QString LayoutDatei() {
    return PfadVerbinden(IniVerz, QStringLiteral("Selkon.ini"));
}

} // namespace

// The page is saved in either state, size and maximised state only when undocked. A docked
// window's size comes from its surroundings, and the stored values of the free window must survive
// it.
void TFrmTechnik::LayoutSchreiben() const {
    if (IniVerz.isEmpty()) return;
    QSettings ini(LayoutDatei(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Technik"));
    if (QWidget* seite = PageControl1->currentWidget())
        ini.setValue(QStringLiteral("Seite"), seite->objectName());
    if (!angedockt_) {
        ini.setValue(QStringLiteral("Maximiert"), isMaximized());
        // The size to come back to from the maximised state is the one the user gave it.
        const QSize g = isMaximized() ? normalGeometry().size() : size();
        // An empty size is not written, so the last usable one stays in the file.
        if (g.isValid() && !g.isEmpty()) ini.setValue(QStringLiteral("Groesse"), g);
    }
    ini.endGroup();
    ini.sync();
}

// The page is selected at once, but size and maximised state are only remembered for the time the
// window is shown on its own. A missing size gives an invalid QSize. If the article has no such
// page, `tabsZeigen` later falls back to TabSheet2.
void TFrmTechnik::LayoutLesen() {
    if (IniVerz.isEmpty()) return;
    const QSettings ini(LayoutDatei(), QSettings::IniFormat);
    const QString seite = ini.value(QStringLiteral("Technik/Seite")).toString();
    // Only a page of this window, and not the hidden one that carries texts.
    const QByteArray name = seite.toLatin1();
    if (!seite.isEmpty() && seite != QLatin1String("TntTabSheet1") && Seite(name.constData()))
        SeiteZeigen(name.constData());
    gemerkteGroesse_ = ini.value(QStringLiteral("Technik/Groesse")).toSize();
    gemerktMaximiert_ = ini.value(QStringLiteral("Technik/Maximiert"), false).toBool();
}

// `wunsch` is the inner area without the frame. Example: free area 1920 × 1040 at (0, 0), frame 8
// left, right and bottom and 31 on top, wish 800 × 600 at (1500, 900). The frame's corner (1492,
// 869) is moved to (1104, 401), since the whole frame measures 816 × 639, and the inner area
// starts at (1112, 432).
QRect TFrmTechnik::Einpassen(const QRect& wunsch, const QRect& frei, const QMargins& rahmen) {
    // The inner size that leaves the frame inside the free part of the screen.
    const QSize innen(std::max(1, frei.width() - rahmen.left() - rahmen.right()),
                      std::max(1, frei.height() - rahmen.top() - rahmen.bottom()));
    QRect r(wunsch.topLeft(), wunsch.size().boundedTo(innen));
    // The frame's top left corner, moved so that the whole frame lies inside.
    QPoint ecke = r.topLeft() - QPoint(rahmen.left(), rahmen.top());
    const int breite = r.width() + rahmen.left() + rahmen.right();
    const int hoehe = r.height() + rahmen.top() + rahmen.bottom();
    // `right()` is the last column inside the rectangle, hence the + 1. The inner `std::max` keeps
    // the upper bound from falling below the lower one, which `std::clamp` does not allow; a frame
    // larger than the free area is then aligned to its left and top edges.
    ecke.setX(std::clamp(ecke.x(), frei.left(), std::max(frei.left(), frei.right() + 1 - breite)));
    ecke.setY(std::clamp(ecke.y(), frei.top(), std::max(frei.top(), frei.bottom() + 1 - hoehe)));
    r.moveTopLeft(ecke + QPoint(rahmen.left(), rahmen.top()));
    return r;
}

// Finds windows at any depth below the main window; one without it as an ancestor is not in the
// list. The pointers are not owned, and without a main window the list is empty.
std::vector<TFrmTechnik*> TechnikFensterAlle(QWidget* hauptfenster) {
    std::vector<TFrmTechnik*> alle;
    if (!hauptfenster) return alle;
    for (TFrmTechnik* f : hauptfenster->findChildren<TFrmTechnik*>())
        alle.push_back(f);
    return alle;
}

// The list is complete before the first window closes. Closing goes through `closeEvent`, so each
// window writes its layout and the last one closed determines the saved page.
void TechnikFensterSchliessen(QWidget* hauptfenster) {
    for (TFrmTechnik* f : TechnikFensterAlle(hauptfenster))
        f->close();
}
