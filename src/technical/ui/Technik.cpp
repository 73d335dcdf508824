#include "Technik.h"
#include "TechnikSeiten.h"

#include "Defs.h"
#include "Einheiten.h"
#include "EinheitenDialog.h"
#include "Ergebnisliste.h"
#include "Fehler.h"
#include "OEdit.h"
#include "SpinKnopf.h"
#include "Start.h"
#include "Suche.h"
#include "Unit2.h"
#include "Zahlen.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kHilfeThema = 10;

// Follows the size of the widget it is docked in.
class Anpasser : public QObject {
public:
    Anpasser(QWidget* fenster, QWidget* bereich) : QObject(fenster), fenster_(fenster), bereich_(bereich) {
        bereich->installEventFilter(this);
        fenster->setGeometry(bereich->rect());
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == bereich_ && e->type() == QEvent::Resize) fenster_->setGeometry(bereich_->rect());
        return false;
    }

private:
    QWidget* fenster_;
    QWidget* bereich_;
};

} // namespace

TFrmTechnik::TFrmTechnik(TDataModule1* dm, TStoff* stoff, QWidget* parent)
    : TOForm(parent), dm_(dm), stoff_(stoff) {
    setObjectName(QStringLiteral("FrmTechnik"));
    setProperty("HelpContext", kHilfeThema);
    Hinweise = new TFrmHinweise(this);
    anlegen();
    FensterAnlegen(z_, Einheiten);
    retranslateUi();
    anzeigen();
}

TFrmTechnik::~TFrmTechnik() = default;

void TFrmTechnik::anlegen() {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(6, 4, 6, 4);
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
    BitBtn3->setEnabled(false); // the data sheet comes with its own window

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
    const std::pair<const char*, const char*> seiten[] = {
        {"TabSheet2", QT_TRANSLATE_NOOP("TFrmTechnik", "Techn. Daten")},
        {"TabSheet6", QT_TRANSLATE_NOOP("TFrmTechnik", "Lieferumfang")},
        {"TabSheet5", QT_TRANSLATE_NOOP("TFrmTechnik", "Zubehör")},
        {"TabSheet4", QT_TRANSLATE_NOOP("TFrmTechnik", "Maße und Anschlüsse")},
        {"TabSheet1", QT_TRANSLATE_NOOP("TFrmTechnik", "Produktfoto")},
        {"TabSheet3", QT_TRANSLATE_NOOP("TFrmTechnik", "Einsatzgrenzen")},
        {"TabSheet7", QT_TRANSLATE_NOOP("TFrmTechnik", "Tabelle Leistungsdaten")},
        {"TabSheet8", QT_TRANSLATE_NOOP("TFrmTechnik", "Ausschreibungstexte")},
        // Never shown: carries the texts the data sheet takes in the window's language.
        {"TntTabSheet1", ""},
    };
    for (const auto& [name, text] : seiten) {
        auto* s = Benannt(new QWidget(PageControl1), name);
        PageControl1->addTab(s, QString());
        s->setProperty("Titel", QByteArray(text));
    }
    {
        QWidget* s = Seite("TntTabSheet1");
        PageControl1->setTabVisible(PageControl1->indexOf(s), false);
        auto* l = new QVBoxLayout(s);
        auto* leistungsdaten = Benannt(new QLabel(s), "lblLeistungsdaten");
        texte_.Text(leistungsdaten, QT_TRANSLATE_NOOP("TFrmTechnik", "Leistungsdaten"));
        auto* vorbehalten = Benannt(new QLabel(s), "Label59");
        texte_.Text(vorbehalten, QT_TRANSLATE_NOOP("TFrmTechnik", "Änderungen vorbehalten."));
        l->addWidget(leistungsdaten);
        l->addWidget(vorbehalten);
    }
    PageControl1->setCurrentWidget(Seite("TabSheet2"));
    haupt->addWidget(PageControl1, 1);

    connect(PageControl1, &QTabWidget::currentChanged, this, Aktion(this, [this] {
                if (z_.AktArtikelID) PageControl1Change();
            }));
    BeschreibungsSeitenAnlegen(this);
    DiagrammSeitenAnlegen(this);

    connect(ComboBox1, &QComboBox::activated, this, Aktion(this, &TFrmTechnik::ComboBox1Change));
    connect(KMListbox, &QComboBox::activated, this, Aktion(this, &TFrmTechnik::KMListboxChange));
    connect(pol, &QPushButton::clicked, this, Aktion(this, &TFrmTechnik::polClick));
    connect(CancelBtn, &QToolButton::clicked, this, Aktion(this, [this] {
                if (Zurueck) Zurueck(this);
            }));
    connect(btnUnlock, &QToolButton::clicked, this, Aktion(this, [this] {
                if (Ausklinken) Ausklinken(this);
            }));
    connect(btnLock, &QToolButton::clicked, this, Aktion(this, [this] {
                if (Einklinken) Einklinken(this);
            }));
    connect(cmbHZ, &QComboBox::activated, this, Aktion(this, [this] {
                ediHz->setText(cmbHZ->currentText() == QLatin1String("60") ? QStringLiteral("60")
                                                                           : QStringLiteral("50"));
                FeldVerlassen(ediHz);
            }));
}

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
    for (const Eingabe& e : liste) {
        auto* l = beschriftung(e.caption, e.text);
        auto* feld = Benannt(new TOEdit(this), e.name);
        feld->setNachKomma(e.nachKomma);
        feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        feld->setFixedWidth(70);
        *e.feld = feld;
        auto* spin = Benannt(new TSpinKnopf(this), e.spinName);
        *e.spin = spin;
        auto* einheit = Benannt(new QLabel(this), e.einheit);
        if (e.tag) TagSetzen(einheit, e.tag);
        g->addWidget(l, zeile, 0);
        g->addWidget(feld, zeile, 1);
        g->addWidget(spin, zeile, 2);
        g->addWidget(einheit, zeile, 3);
        zeilen_.push_back({feld, {spin, einheit}});
        if (feld != tc && feld != ediHz) zeilen_.back().mit.push_back(l);
        if (feld == tc) {
            tcle = Benannt(new TOEdit(this), "tcle");
            tcle->setNachKomma(1);
            tcle->setReadOnly(true);
            tcle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tcle->setFixedWidth(70);
            g->addWidget(tcle, zeile, 1);
        }
        if (feld == ediHz) {
            cmbHZ = Benannt(new QComboBox(this), "cmbHZ");
            cmbHZ->addItems({QStringLiteral("50"), QStringLiteral("60")});
            g->addWidget(cmbHZ, zeile, 1);
        }
        ++zeile;
        connect(feld, &QLineEdit::editingFinished, this, Aktion(this, [this, feld] { FeldVerlassen(feld); }));
        connect(spin, &TSpinKnopf::Geklickt, this,
                [this, feld](int schritt) { Ausfuehren(this, [&] { SpinClick(feld, schritt); }); });
    }
    // Tandem and open-compressor captions share the places above.
    auto* tandem1 = beschriftung("TntLabel21", QT_TRANSLATE_NOOP("TFrmTechnik", "Frequenz Verdichter 1"));
    tandem1->hide();
    g->addWidget(tandem1, 1, 0); // the row of ediHz
    g->setRowStretch(zeile, 1);
}

void TFrmTechnik::anlegenAusgaben(QGridLayout* g) {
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
    int zeile = 0;
    for (const Ausgabe& a : liste) {
        auto* l = Benannt(new QLabel(this), a.caption);
        texte_.Text(l, a.text);
        auto* feld = Benannt(new TOEdit(this), a.name);
        feld->setReadOnly(true);
        feld->setFocusPolicy(Qt::NoFocus);
        feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        feld->setFixedWidth(80);
        *a.feld = feld;
        g->addWidget(l, zeile, 0);
        if (feld == pan) {
            auto* l19 = Benannt(new QLabel(this), "Label19");
            texte_.Text(l19, QT_TRANSLATE_NOOP("TFrmTechnik", "Antriebsleistung"));
            l19->hide();
            g->addWidget(l19, zeile, 0);
        }
        g->addWidget(feld, zeile, 1);
        zeilen_.push_back({feld, {}});
        if (feld != pan) zeilen_.back().mit.push_back(l);
        if (a.einheit) {
            auto* u = Benannt(new QLabel(this), a.einheit);
            if (a.tag) TagSetzen(u, a.tag);
            g->addWidget(u, zeile, 2);
            zeilen_.back().mit.push_back(u);
        }
        ++zeile;
    }
    // The second compressor's and the per-compressor columns of a tandem.
    TOEdit** tandem[] = {&Q2V1, &Q3V1, &panV1, &StromV1, &Q2V2, &Q3V2, &panV2, &StromV2};
    const char* namen[] = {"Q2V1", "Q3V1", "panV1", "StromV1", "Q2V2", "Q3V2", "panV2", "StromV2"};
    for (int i = 0; i < 8; ++i) {
        auto* feld = Benannt(new TOEdit(this), namen[i]);
        feld->setReadOnly(true);
        feld->setFocusPolicy(Qt::NoFocus);
        feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        feld->setFixedWidth(70);
        *tandem[i] = feld;
        g->addWidget(feld, i % 4, 3 + i / 4);
    }
    auto* motorText = Benannt(new QLabel(this), "MotorComboText");
    texte_.Text(motorText, QT_TRANSLATE_NOOP("TFrmTechnik", "Motor"));
    MotorCombo = Benannt(new QLabel(this), "MotorCombo");
    g->addWidget(motorText, zeile, 0);
    g->addWidget(MotorCombo, zeile, 1, 1, 3);
}

void TFrmTechnik::retranslateUi() {
    setWindowTitle(texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmTechnik", "Technische Daten")));
    texte_.Uebersetzen();
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabText(
            i, texte_.Uebersetzt(PageControl1->widget(i)->property("Titel").toByteArray().constData()));
}

QWidget* TFrmTechnik::Seite(const char* name) const {
    return PageControl1->findChild<QWidget*>(QLatin1String(name));
}

void TFrmTechnik::SeiteZeigen(const char* name) {
    const QSignalBlocker sperre(PageControl1);
    PageControl1->setCurrentWidget(Seite(name));
}

void TFrmTechnik::tabsZeigen() {
    // A hidden tab that is shown gives way to "Techn. Daten", which then fills itself.
    bool gewechselt = false;
    for (int i = 0; i < PageControl1->count(); ++i) {
        QWidget* seite = PageControl1->widget(i);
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
    if (gewechselt && z_.AktArtikelID) PageControl1Change();
}

void TFrmTechnik::PageControl1Change() {
    if (QWidget* seite = PageControl1->currentWidget()) {
        const auto it = Haken.SeiteFuellen.find(seite->objectName());
        if (it != Haken.SeiteFuellen.end() && it->second) it->second();
    }
}

void TFrmTechnik::seitenFuellen() {
    if (z_.AktArtikelID == 0) return;
    if (Haken.DiagrammZeichnen) Haken.DiagrammZeichnen();
    PageControl1Change();
    for (const auto& haken : {Haken.MasseHolen, Haken.BildHolen, Haken.ZertLogosAnzeigen})
        if (haken) haken();
    tabsZeigen(); // a page may have hidden its tab
}

void TFrmTechnik::NeuRechnen() {
    einlesen();
    neuesBild();
}

void TFrmTechnik::closeEvent(QCloseEvent* e) {
    Hinweise->close();
    for (const auto& haken : Haken.Schliessen)
        haken();
    TOForm::closeEvent(e);
}

void TFrmTechnik::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        retranslateUi();
        Ausfuehren(this, [this] { spracheGewechselt(); });
    }
    TOForm::changeEvent(e);
}

void TFrmTechnik::spracheGewechselt() {
    // The fields hold numbers in the old language's notation ("-10,5" in German is "-105" to an
    // English reader): they keep their values.
    const QLocale neu;
    if (zahlen_ != neu)
        for (TOEdit* feld : {ediHz, ediHZ2, ediN, t0, tc, tle, tu, tsaug, tue}) {
            QString text = feld->text().trimmed();
            if (!zahlen_.groupSeparator().isEmpty()) text.remove(zahlen_.groupSeparator());
            bool ok = false;
            const double w = zahlen_.toDouble(text, &ok);
            if (ok) feld->setText(ZahlAllgemein(w));
        }
    zahlen_ = neu;
    // The pages and outputs are filled again in the new language.
    z_.Seitenmarken.clear();
    for (const auto& haken : Haken.Sprachwechsel)
        haken();
    if (z_.AktArtikelID) NeuRechnen();
}

void TFrmTechnik::SetAngedockt(bool ja) {
    angedockt_ = ja;
    btnUnlock->setVisible(ja);
    btnLock->setVisible(!ja);
    CancelBtn->setVisible(ja);
}

void TFrmTechnik::einlesen() {
    for (TOEdit* e : {ediHz, ediHZ2, ediN, t0, tc, tle, tu, tsaug, tue})
        z_.F(e->objectName()).text = e->text();
}

void TFrmTechnik::anzeigen() {
    {
        const QSignalBlocker a(ComboBox1), b(KMListbox);
        ComboBox1->clear();
        ComboBox1->addItems(z_.Items);
        ComboBox1->setCurrentIndex(ComboBox1->findText(z_.F("ComboBox1").text, Qt::MatchFixedString));
        if (ComboBox1->currentIndex() < 0) {
            // The shown designation may be another form of a list entry: shown as the current text.
            ComboBox1->setEditable(true);
            ComboBox1->lineEdit()->setReadOnly(true);
            ComboBox1->setEditText(z_.F("ComboBox1").text);
        }
        KMListbox->clear();
        KMListbox->addItems(z_.Kaeltemittelliste);
        KMListbox->setCurrentIndex(KMListbox->findText(z_.F("KMListbox").text));
    }
    for (const auto& [name, feld] : z_.Felder) {
        if (name == QLatin1String("ComboBox1") || name == QLatin1String("KMListbox")) continue;
        // The notes live in the warnings window (below); a page may use their names for its own controls.
        if (HinweisNamen().contains(name)) continue;
        QWidget* w = findChild<QWidget*>(name);
        if (!w) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const QSignalBlocker sperre(e);
            e->setText(feld.text);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!feld.text.isEmpty()) l->setText(feld.text);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->setCurrentText(feld.text);
        } else if (auto* p = qobject_cast<QPushButton*>(w)) {
            p->setText(feld.text);
        }
        w->setVisible(feld.sichtbar);
        w->setEnabled(feld.aktiv);
    }
    for (const Zeile& r : zeilen_) {
        // A field the core does not know (the second frequency outside a tandem) shows with its rule.
        const bool sichtbar = r.feld == ediHZ2 ? z_.Tandem : z_.F(r.feld->objectName()).sichtbar;
        r.feld->setVisible(sichtbar);
        for (QWidget* w : r.mit)
            w->setVisible(sichtbar);
    }
    // Frequency: the field or, for group 26, the drop-down, with the caption of the mode.
    const bool hz = z_.F("ediHz").sichtbar || z_.F("cmbHZ").sichtbar;
    for (const char* n : {"SpinButton2", "Label11"})
        findChild<QWidget*>(QLatin1String(n))->setVisible(z_.F("ediHz").sichtbar);
    findChild<QWidget*>(QStringLiteral("Label11"))->setVisible(hz);
    findChild<QWidget*>(QStringLiteral("TntLabel21"))->setVisible(hz && z_.Tandem);
    findChild<QWidget*>(QStringLiteral("Label10"))->setVisible(hz && !z_.Tandem);
    // The caption of the power column: drive power for open compressors.
    findChild<QWidget*>(QStringLiteral("Label52"))->setVisible(z_.F("Label52").sichtbar);
    for (TOEdit* w : {Q2V1, Q3V1, panV1, StromV1, Q2V2, Q3V2, panV2, StromV2})
        w->setVisible(z_.Tandem);
    findChild<QWidget*>(QStringLiteral("TntLabel19"))->setVisible(z_.Tandem);
    tabsZeigen();

    // The warnings window shows the notes of this refresh.
    for (const QString& n : HinweisNamen())
        if (QLabel* l = Hinweise->findChild<QLabel*>(n)) l->setVisible(z_.F(n).sichtbar);
    if (isVisible()) Hinweise->HinweiseAktualisieren();
    EinhLabelsSetzen(this);
}

void TFrmTechnik::neuesBild() {
    NeuesBild(*dm_, *stoff_, Einheiten, z_);
    anzeigen();
    seitenFuellen();
    if (z_.Gueltig) {
        // The last recalculated window sets the values the next opened window starts with.
        auto zahl = [this](const char* feld) {
            double w = 0;
            ZahlLesen(TausenderEntfernen(z_.F(feld).text), &w);
            return w;
        };
        Vorgaben.t0 = Einheiten.TemperatureToCelsius(zahl("t0"));
        Vorgaben.tc = Einheiten.TemperatureToCelsius(zahl(z_.LuftGekuehlt ? "tcle" : "tc"));
        Vorgaben.tle = Einheiten.TemperatureToCelsius(zahl("tle"));
        Vorgaben.tsaug = Einheiten.TemperatureToCelsius(zahl("tsaug"));
        Vorgaben.tu = Einheiten.TempDiffToKelvin(zahl("tu"));
        Vorgaben.tue = Einheiten.TempDiffToKelvin(zahl("tue"));
        Vorgaben.Drehzahl = zahl("ediN");
        Vorgaben.Kaeltemittel = z_.F("KMListbox").text;
    } else if (!z_.Meldung.isEmpty()) {
        throw SelkonError(z_.Meldung);
    }
}

void TFrmTechnik::Oeffnen(const TTechnikAufruf& aufruf) {
    FensterAnlegen(z_, Einheiten);
    AusErgebnislisteOeffnen(*dm_, *stoff_, Einheiten, z_, aufruf);
    anzeigen();
    seitenFuellen();
    if (!z_.Gueltig && !z_.Meldung.isEmpty()) throw SelkonError(z_.Meldung);
}

void TFrmTechnik::ComboBox1Change() {
    einlesen();
    z_.F("ComboBox1").text = ComboBox1->currentText();
    ArtikelWechsel(*dm_, *stoff_, Einheiten, z_, true);
    anzeigen();
    seitenFuellen();
}

void TFrmTechnik::KMListboxChange() {
    einlesen();
    z_.F("KMListbox").text = KMListbox->currentText();
    z_.GemerktesKaeltemittel = KMListbox->currentText();
    ArtikelWechsel(*dm_, *stoff_, Einheiten, z_, false);
    anzeigen();
    seitenFuellen();
}

void TFrmTechnik::SpinClick(TOEdit* feld, int schritt) {
    const bool frequenz = feld == ediHz || feld == ediHZ2;
    double w = frequenz ? 50 : 0;
    ZahlLesen(TausenderEntfernen(feld->text()), &w);
    w += schritt;
    if (feld == tu && w < 0) w = 0;
    feld->setText(ZahlAllgemein(w));
    FeldVerlassen(feld);
}

void TFrmTechnik::FeldVerlassen(TOEdit* feld) {
    if (feld == ediHz || feld == ediHZ2) feld->setText(HertzPruefen(z_.F("ComboBox1").text, feld->text()));
    einlesen();
    neuesBild();
}

void TFrmTechnik::polClick() {
    einlesen();
    z_.VierPolig = !z_.VierPolig;
    z_.F("pol").text =
        QStringLiteral("&Umschaltung Polpaarzahl ") + (z_.VierPolig ? QLatin1Char('4') : QLatin1Char('8'));
    neuesBild();
}

void TFrmTechnik::EinheitenGeaendert(int vorherigeTemperatur) {
    for (const auto& haken : Haken.EinheitenGeaendert)
        haken(vorherigeTemperatur);
    einlesen();
    ::EinheitenGeaendert(*dm_, *stoff_, Einheiten, z_, vorherigeTemperatur);
    anzeigen();
    seitenFuellen();
}

TFrmTechnik* TechnikFensterOeffnen(TFrmMenue* menue, TFrmSuche* suche, TDataModule1* dm, TStoff* stoff,
                                   const TTechnikAufruf& aufruf) {
    QWidget* bereich = menue ? menue->Suchbereich : nullptr;
    TFrmTechnik* fenster = nullptr;
    if (bereich && !aufruf.NeuesFenster)
        for (TFrmTechnik* f : bereich->findChildren<TFrmTechnik*>(QString(), Qt::FindDirectChildrenOnly))
            fenster = f;
    if (!fenster) {
        fenster = new TFrmTechnik(dm, stoff, bereich);
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        if (bereich) new Anpasser(fenster, bereich);
        if (menue && menue->FrmEinheiten())
            QObject::connect(
                menue->FrmEinheiten(), &TFrmEinheiten::EinheitenGeaendert, fenster,
                [fenster](int vorher) { Ausfuehren(fenster, [&] { fenster->EinheitenGeaendert(vorher); }); });
        fenster->Zurueck = [suche](TFrmTechnik* f) {
            f->close();
            if (suche) {
                suche->FensterNeu = true;
                suche->setEnabled(true);
                suche->show();
            }
        };
        fenster->Ausklinken = [suche, menue](TFrmTechnik* f) {
            // Floating beside the main window; the next opening docks a new window.
            f->setParent(menue, Qt::Window);
            f->SetAngedockt(false);
            f->resize(893, 599);
            // Beside the main window, offset so that both title bars stay in reach.
            if (menue) f->move(menue->frameGeometry().topLeft() + QPoint(40, 40));
            f->show();
            if (suche) {
                suche->FensterNeu = true;
                suche->setEnabled(true);
                suche->show();
            }
        };
        fenster->Einklinken = [bereich, suche](TFrmTechnik* f) {
            if (!bereich) return;
            // One window docks at a time: the docked one goes.
            for (TFrmTechnik* anderes :
                 bereich->findChildren<TFrmTechnik*>(QString(), Qt::FindDirectChildrenOnly))
                if (anderes != f) anderes->close();
            f->setParent(bereich, Qt::Widget);
            new Anpasser(f, bereich);
            f->SetAngedockt(true);
            f->show();
            if (suche) {
                suche->FensterNeu = false;
                suche->hide();
            }
        };
    }
    fenster->Oeffnen(aufruf);
    fenster->SetAngedockt(true);
    fenster->show();
    fenster->raise();
    if (suche) {
        suche->FensterNeu = false;
        suche->hide();
    }
    return fenster;
}
