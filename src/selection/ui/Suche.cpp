/*
 * Runs the search page: it fills the fields from search.ini, applies the family and panel rules to
 * the widgets, starts the search and shows, copies, exports or prints its results. The rules are
 * computed by Suchseite; the methods here read the widgets, call a rule and write the answer back.
 * A search saves the page first, builds its request from the saved values, fills Ergebnisse and
 * then sorts it into the grid. Einheiten and Vorgaben are shared with the rest of the program,
 * while feldEinheiten_ records the units the field texts are written in.
 */
#include "Suche.h"
#include "Speichern.h"

#include "DBErstell.h"
#include "DM.h"
#include "Defs.h"
#include "EinhLabels.h"
#include "Einheiten.h"
#include "Fehler.h"
#include "GridDelegate.h"
#include "Hilfe.h"
#include "Luko.h"
#include "OEdit.h"
#include "OSpinEdit.h"
#include "SpinKnopf.h"
#include "SuchBericht.h"
#include "SuchDruck.h"
#include "SucheKern.h"
#include "Suchseite.h"
#include "Suchwerte.h"
#include "WinPaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kHilfeThema = 9;
constexpr int kFamilienBreite = 290; // at most, so that the results keep room in every language

const char* const kTyp = QT_TRANSLATE_NOOP("TFrmSuche", "Typ");

} // namespace

TFrmSuche::TFrmSuche(TDataModule1* dm, TStoff* stoff, const TSuchOrt* ort, QWidget* parent)
    : TOForm(parent ? parent
             : ort  ? ort->bereich
                    : nullptr),
      dm_(dm), stoff_(stoff), bereich_(ort ? ort->bereich : nullptr) {
    setObjectName(QStringLiteral("FrmSuche"));
    setProperty("HelpContext", kHilfeThema);
    if (dm_) {
        // Data state: the tables are rebuilt when the capacity export is of a later day.
        try {
            const QString daten = DateiSuchen(ProgVerz, QStringLiteral("Daten"));
            // The caller can supply its own check in `ort`; without one the program's own function
            // runs.
            const bool neu =
                ort && ort->DatenstandPruefen ? ort->DatenstandPruefen(daten) : DatenstandPruefen(daten);
            if (neu) {
                neuAufgebaut_ = true;
                // The tables opened at start hold the old contents: read the new ones.
                for (TTable* t : dm_->Tabellen())
                    t->Close();
                // The tables must be open again before AggErstellen and KondErstellen get the data
                // module below.
                dm_->StartTabellenOeffnen();
            }
        } catch (const SelkonError& e) {
            // Kept instead of thrown, so that the page is still built when the data can't be
            // prepared.
            startFehler_ = e.message();
        }
        try {
            AggErstellen(*dm_);
            KondErstellen(*dm_);
        } catch (const SelkonError& e) {
            // This step is tried even after a failure above; the first message is kept, since
            // later errors may only follow from it.
            if (startFehler_.isEmpty()) startFehler_ = e.message();
        }
    }
    // Creates the widgets, so it has to come before retranslateUi and the hide calls, which use
    // them.
    anlegen();
    retranslateUi();
    Panel1->hide();
    Panel8->hide();
    Panel10->hide();
    BitBtn3->setEnabled(false);
    feldEinheiten_ = Einheiten;
    if (bereich_) {
        // Sized to the search area and following it.
        bereich_->installEventFilter(this);
        setGeometry(bereich_->rect());
        show();
    }
}

TFrmSuche::~TFrmSuche() {
    // The base classes close the window after this page's part is gone: a field that loses the
    // focus then must not call into the page any more.
    for (QObject* kind : findChildren<QObject*>())
        disconnect(kind, nullptr, this, nullptr);
}

// A check box can't wrap its own text, so the caption is a separate label. The entry in
// beschriftungen_ lets eventFilter pass a click on the label to its box.
QLabel* TFrmSuche::beschriftung(QCheckBox* kaestchen, const char* deutsch) {
    auto* l = new QLabel(kaestchen->parentWidget());
    l->setObjectName(kaestchen->objectName() + QStringLiteral("Text"));
    l->setWordWrap(true); // long translations take a second line rather than the results' room
    l->installEventFilter(this);
    beschriftungen_.insert(l, kaestchen);
    texte_.Text(l, deutsch);
    return l;
}

void TFrmSuche::retranslateUi() {
    setWindowTitle(texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmSuche", "Suchkriterien")));
    texte_.Uebersetzen();
    gridKopfSetzen();
    // The two family panels share their place: as wide as the wider one needs without wrapping
    // (up to a limit), so that the columns beside them stay where they are when the mode changes.
    QList<QLabel*> umbrechend = Panel7->findChildren<QLabel*>();
    umbrechend += Panel6->findChildren<QLabel*>();
    // Wrapping and the old minimum width must be off while measuring, or the size hints would
    // reflect the previous language's layout.
    for (QLabel* l : umbrechend)
        l->setWordWrap(false);
    for (TPanel* p : {Panel7, Panel6})
        p->setMinimumWidth(0);
    // Hints of 250 and 270 give 270; with 250 and 310 the limit of 290 applies and the longer
    // captions wrap.
    const int breite =
        std::min(kFamilienBreite, std::max(Panel7->sizeHint().width(), Panel6->sizeHint().width()));
    for (QLabel* l : umbrechend)
        l->setWordWrap(true);
    for (TPanel* p : {Panel7, Panel6}) {
        p->setMinimumWidth(breite);
        p->setMaximumWidth(kFamilienBreite);
    }
}

// The second heading depends on Einheiten, so this is called after a change of units as well as of
// language.
void TFrmSuche::gridKopfSetzen() {
    stgSuche->setHorizontalHeaderLabels({texte_.Uebersetzt(kTyp), LeistungsKopf(Einheiten)});
}

void TFrmSuche::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    TOForm::changeEvent(e);
}

void TFrmSuche::showEvent(QShowEvent* e) {
    TOForm::showEvent(e);
    // A spontaneous event comes from the window system, for instance when a minimised window
    // returns. Loading again then would discard what the user has typed.
    if (e->spontaneous()) return;
    angezeigt_ = true;
    Ausfuehren(this, [this] { Anzeigen(); });
    (rbSatz->isChecked() ? rbSatz : rbVerdichter)->setFocus();
}

void TFrmSuche::EinheitenWechsel() {
    Ausfuehren(this, [this] {
        // The numbers go with their labels: a field keeps its value, not its digits, so that the
        // next search and search.ini get what the user asked for.
        const TFeldTexte neu = FeldTexteUmrechnen(
            {Q0->text(), t0->text(), tc->text(), ts->text(), dtu->text()}, feldEinheiten_, Einheiten);
        Q0->setText(neu.Q0);
        t0->setText(neu.T0);
        tc->setText(neu.Tc);
        ts->setText(neu.Ts);
        dtu->setText(neu.Dtu);
        // Must follow the conversion: it states what the texts are in now, and a stale value would
        // convert them twice at the next change.
        feldEinheiten_ = Einheiten;
        // Keeps the description on a later printout in the same units as the grid.
        letzteAnfrage_.Anzeige = Einheiten;
        EinhLabelsSetzen(this);
        gridKopfSetzen();
        // The results are kept in kW and °C: shown again, they are in the new units.
        if (Panel1->isVisible()) Sortieren();
    });
}

void TFrmSuche::EinheitenGeaendert() {
    // Before the first showing the fields hold nothing to convert; Anzeigen fills them in the
    // units valid then.
    if (angezeigt_) EinheitenWechsel();
}

void TFrmSuche::ErgebnisseLoeschen() {
    Ergebnisse.Anzahl = 0;
    Ergebnisse.Gefunden = 0;
    // Emptying the grid must not be taken for a choice of row by the user.
    const QSignalBlocker sperre(stgSuche);
    stgSuche->clearContents();
    stgSuche->setRowCount(1);
    Panel1->hide();
    Panel8->hide();
    LabelErgebnis->clear();
    LabelErgebnis->hide();
    BitBtn3->setEnabled(false);
}

QString TFrmSuche::ErgebnisText(QChar trenner) const {
    // The grid keeps a blank row even without results, so the row count can't tell. Copying and
    // exporting both take the empty text as nothing to do.
    if (Ergebnisse.Anzahl <= 0) return {};
    QStringList kopf;
    for (int c = 0; c < stgSuche->columnCount(); ++c) {
        // A missing heading or cell becomes an empty text, which keeps the columns aligned.
        const QTableWidgetItem* k = stgSuche->horizontalHeaderItem(c);
        kopf << (k ? k->text() : QString());
    }
    std::vector<QStringList> zeilen;
    for (int r = 0; r < stgSuche->rowCount(); ++r) {
        QStringList z;
        for (int c = 0; c < stgSuche->columnCount(); ++c) {
            const QTableWidgetItem* i = stgSuche->item(r, c);
            z << (i ? i->text() : QString());
        }
        zeilen.push_back(z);
    }
    return TabellenText(kopf, zeilen, trenner);
}

void TFrmSuche::ErgebnisKopieren() {
    const QString text = ErgebnisText(QLatin1Char('\t'));
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

// Returns false when there are no results or the user cancels the dialog, and throws when writing
// fails. A given file name skips the dialog.
bool TFrmSuche::ErgebnisCsvSpeichern(QString datei) {
    const QString text = ErgebnisText(CsvTrenner());
    if (text.isEmpty()) return false;
    const QString titel = texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmSuche", "Als CSV speichern"));
    if (datei.isEmpty()) {
        QString ordner = DokVerz;
        if (ordner.isEmpty()) ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        datei = QFileDialog::getSaveFileName(
            this, titel,
            PfadVerbinden(ordner, texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmSuche", "Suchergebnis")) + ".csv"),
            texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmSuche", "CSV-Dateien (*.csv)")));
        if (datei.isEmpty()) return false;
    }
    // With the byte-order mark spreadsheets read the umlauts as UTF-8.
    QString fehler;
    if (!DateiSpeichern(datei, "\xEF\xBB\xBF" + text.toUtf8(), &fehler)) throw SelkonError(fehler);
    return true;
}

void TFrmSuche::ergebnisMenue(const QPoint& pos) {
    if (Ergebnisse.Anzahl <= 0) return;
    QMenu menue(this);
    menue.setObjectName(QStringLiteral("ErgebnisMenue"));
    QAction* kopieren = menue.addAction(texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmSuche", "Kopieren")));
    QAction* speichern =
        menue.addAction(texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmSuche", "Als CSV speichern...")));
    connect(kopieren, &QAction::triggered, this, Aktion(this, &TFrmSuche::ErgebnisKopieren));
    connect(speichern, &QAction::triggered, this, Aktion(this, [this] { ErgebnisCsvSpeichern(); }));
    menue.exec(stgSuche->viewport()->mapToGlobal(pos));
}

void TFrmSuche::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        Ausfuehren(this, [this] { CancelBtnClick(); });
        return;
    }
    TOForm::keyPressEvent(e);
}

bool TFrmSuche::eventFilter(QObject* o, QEvent* e) {
    if (bereich_ && o == bereich_ && e->type() == QEvent::Resize) {
        setGeometry(bereich_->rect());
    } else if (o == stgSuche->viewport() && e->type() == QEvent::MouseButtonPress) {
        // The filter sees the press before the grid does, so the flag is already set when that
        // press changes the selection.
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) klick_ = true;
    } else if (o == stgSuche->viewport() && e->type() == QEvent::MouseButtonRelease) {
        klick_ = false; // a click on the row that was already selected opens nothing
    } else if (o == stgSuche && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            Ausfuehren(this, [this] { BitBtn2Click(); });
            // Consumed here, so the grid doesn't act on the key as well.
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonRelease && beschriftungen_.contains(o)) {
        QCheckBox* k = beschriftungen_.value(o);
        // click() behaves like a click on the box itself: it toggles it and sends the clicked
        // signal, which setChecked would not.
        if (k->isEnabled()) k->click();
    }
    return TOForm::eventFilter(o, e);
}

bool TFrmSuche::fahrenheit() const {
    return Einheiten.CommittedTemperatureIndex() == 1;
}

// Gives null for a box that stands for no family; the click handlers then skip the group rule.
bool TFamilien::*TFrmSuche::mitglied(const QCheckBox* kaestchen) const {
    for (const auto& [k, flag] : kaestchen_)
        if (k == kaestchen) return flag;
    return nullptr;
}

TFamilien TFrmSuche::familien() const {
    TFamilien f;
    for (const auto& [k, flag] : kaestchen_)
        f.*flag = k->isChecked();
    return f;
}

void TFrmSuche::familienSetzen(const TFamilien& f) {
    // setChecked sends no clicked signal, so writing the boxes back from a click handler doesn't
    // count as another click.
    for (const auto& [k, flag] : kaestchen_)
        k->setChecked(f.*flag);
}

QString TFrmSuche::Kaeltemittel() const {
    const QList<QListWidgetItem*> s = KMListe->selectedItems();
    return s.isEmpty() ? QString() : s.front()->text();
}

void TFrmSuche::kaeltemittelWaehlen(const QString& text) {
    const QList<QListWidgetItem*> treffer = KMListe->findItems(text, Qt::MatchExactly);
    // A text the list doesn't have leaves the selection as it was.
    if (!treffer.isEmpty()) KMListe->setCurrentItem(treffer.front());
}

// lufteintritt_ must match the visible caption: tcChange uses it to decide whether the field holds
// a condensing temperature.
void TFrmSuche::temperaturBeschriftung(bool lufteintritt) {
    lufteintritt_ = lufteintritt;
    LabelTc->setVisible(!lufteintritt);
    LabelTle->setVisible(lufteintritt);
}

SuchFeld TFrmSuche::feldVon(const TOEdit* feld) const {
    if (feld == t0) return SuchFeld::T0;
    if (feld == tc) return SuchFeld::Tc;
    if (feld == ts) return SuchFeld::Ts;
    if (feld == dtu) return SuchFeld::Dtu;
    // Any other field is treated as the capacity.
    return SuchFeld::Q0;
}

// Sets up the page at each showing, from search.ini if it can be read, else from start values.
// ModusClick runs once for the present state and again after mode and families are set, because
// lists, panels and the speed range depend on them.
void TFrmSuche::Anzeigen() {
    klick_ = false;
    if (KMListe->count() > 0) KMListe->setCurrentRow(0);
    gridKopfSetzen();
    ModusClick();

    const auto satz = SuchwerteLesen(PfadVerbinden(IniVerz, QStringLiteral("search.ini")));
    if (satz) {
        const TSuchwerte w = SuchwerteDekodieren(*satz);
        (w.Aggregate ? rbSatz : rbVerdichter)->setChecked(true);
        TFamilien f = w.Familien;
        // These two are switched off whatever the record says, and the next search stores them
        // that way.
        f.RBCW = false;
        f.verbundtoo = false;
        familienSetzen(f);
        chkq0->setChecked(w.Chkq0);
        // The stored item numbers count in the list of the stored mode and families.
        ModusClick();
        // ModusClick has selected an item of its own, which must not remain when the record names
        // none.
        KMListe->clearSelection();
        // Row numbers beyond the present list are skipped. If several are stored, the last one
        // that fits becomes the current row.
        for (int i = 0; i < 10; ++i)
            if (w.Kaeltemittel[i] && i < KMListe->count()) KMListe->setCurrentRow(i);
        const TFeldTexte t = FeldTexteAusSuchwerten(w, Einheiten);
        Q0->setText(t.Q0);
        t0->setText(t.T0);
        tc->setText(t.Tc);
        ts->setText(t.Ts);
        dtu->setText(t.Dtu);
        vTyp->setText(w.VTyp);
        (w.Hz60 ? rb60Hz : rb50Hz)->setChecked(true);
        // ModusClick above has already set the range for the stored families, so 3000 stored with
        // RBW meets a limit of 3500, not 1800.
        SpinN->setValue(w.Drehzahl);
        // Puts the speed back to kNormDrehzahl if the stored families hide its panel, so it has to
        // follow setValue.
        drehzahlPanelRegel();
        SpinNChange();
    } else {
        rbVerdichter->setChecked(true);
        // On a first start RB84 keeps the state its box has now; the other listed families are
        // switched on.
        familienSetzen(StartFamilien(RB84->isChecked()));
        ModusClick();
        if (KMListe->count() > 0) KMListe->setCurrentRow(0);
        tc->setText(QStringLiteral("45"));
        t0->setText(QStringLiteral("-10"));
        Q0->setText(QStringLiteral("10"));
        ts->setText(QStringLiteral("20"));
        dtu->setText(QStringLiteral("0"));
    }
    EinhLabelsSetzen(this);
    feldEinheiten_ = Einheiten;
    t0Change();
    tcChange();
}

// Adapts the page to the mode. The start list is filled first so that the remembered refrigerant,
// or R404A, can be selected in it; the final rebuild then narrows it to the chosen families and
// keeps that item if it is still offered.
void TFrmSuche::ModusClick() {
    // Has to be read before the list is cleared, as the selection goes with the items.
    const QString gemerkt = Kaeltemittel();
    KMListe->clear();
    const bool aggregate = rbSatz->isChecked();
    Panel7->setVisible(!aggregate);
    Panel6->setVisible(aggregate);
    temperaturBeschriftung(aggregate);
    RBJ->setEnabled(!aggregate);
    verbundtoo->setEnabled(!aggregate);
    KMListe->addItems(KaeltemittelGrundliste(aggregate));
    // Null means that no box was clicked: the group rule is skipped and only caption, panels and
    // list follow the families. The list may be rebuilt here, which is why its items are read back
    // below.
    if (aggregate) AggregatFamilieClick(nullptr);
    QStringList liste;
    for (int i = 0; i < KMListe->count(); ++i)
        liste << KMListe->item(i)->text();
    kaeltemittelWaehlen(KaeltemittelNachModuswechsel(liste, gemerkt));
    KaeltemittelListeAufbauen();
    drehzahlPanelRegel();
    frequenzPanelRegel();
    // Comes last because the speed panel's rule may just have reset the speed.
    SpinNChange();
}

void TFrmSuche::VerdichterFamilieClick(QCheckBox* kaestchen) {
    TFamilien f = familien();
    if (auto flag = mitglied(kaestchen)) VerdichterFamilieGeklickt(f, flag);
    familienSetzen(f);
    frequenzPanelRegel();
    drehzahlPanelRegel();
    SpinNChange();
    // Must run before tcChange, whose note depends on the selected refrigerant as well as on the
    // families.
    KaeltemittelListeAufbauen();
    tcChange();
}

void TFrmSuche::AggregatFamilieClick(QCheckBox* kaestchen) {
    TFamilien f = familien();
    if (auto flag = kaestchen ? mitglied(kaestchen) : nullptr) AggregatFamilieGeklickt(f, flag);
    familienSetzen(f);
    if (const auto luft = LufteintrittNachAggregatFamilien(f)) temperaturBeschriftung(*luft);
    // RBJRX works with a speed, the other units families with a mains frequency, so one panel
    // takes the place of the other.
    drehzahlPanelZeigen(f.RBJRX);
    Panel3->setVisible(!f.RBJRX);
    // On a mode change ModusClick does this itself, after its own panel rules.
    if (kaestchen) SpinNChange();
    KaeltemittelListeAufbauen();
    tcChange();
}

void TFrmSuche::KaeltemittelListeAufbauen() {
    const QString gemerkt = Kaeltemittel();
    const QStringList liste = KaeltemittelListe({rbSatz->isChecked(), familien()});
    // Without this, clearing and refilling would report selections from a half-built list. Callers
    // update the note themselves.
    const QSignalBlocker sperre(KMListe);
    KMListe->clear();
    KMListe->addItems(liste);
    kaeltemittelWaehlen(KaeltemittelWahl(liste, gemerkt));
}

void TFrmSuche::frequenzPanelRegel() {
    Panel3->setVisible(FrequenzPanelSichtbar({rbSatz->isChecked(), familien()}));
}

void TFrmSuche::drehzahlPanelZeigen(bool sichtbar) {
    Panel4->setVisible(sichtbar);
    // A hidden field must not carry a speed from an earlier family into the search; 1450 lies
    // within every range DrehzahlGrenzen gives.
    if (!sichtbar) SpinN->setValue(kNormDrehzahl);
}

void TFrmSuche::drehzahlPanelRegel() {
    drehzahlPanelZeigen(DrehzahlPanelSichtbar({rbSatz->isChecked(), familien()}));
}

void TFrmSuche::SpinNChange() {
    const TDrehzahlBereich b = DrehzahlGrenzen({rbSatz->isChecked(), familien()});
    SpinN->setRange(b.min, b.max);
    // Read after the range is set, so that Vorgaben gets the value the field holds under the new
    // limits.
    Vorgaben.Drehzahl = SpinN->value();
}

void TFrmSuche::KMListeClick() {
    tcChange();
}

void TFrmSuche::t0Change() {
    tcChange();
}

// The note depends on caption, temperature, unit, families and refrigerant, so a change to any of
// them has to end up here.
void TFrmSuche::tcChange() {
    Panel10->setVisible(
        Panel10Sichtbar(!lufteintritt_, tc->text(), fahrenheit(), familien(), Kaeltemittel()));
}

void TFrmSuche::FeldVerlassen(TOEdit* feld) {
    const QString neu = FeldPruefen(feldVon(feld), feld->text(), Einheiten);
    // Writes only a corrected text, which spares an unchanged field a needless change.
    if (neu != feld->text()) feld->setText(neu);
}

void TFrmSuche::SpinClick(TOEdit* feld, int schritt) {
    feld->setText(FeldSpin(feldVon(feld), feld->text(), schritt, Einheiten));
}

// Saves the page, searches and shows the results. The steps build on each other: converting can
// throw and so comes before the file is written, and the file is written before the search, so the
// entries are kept even if the search fails.
void TFrmSuche::OKBtnClick() {
    // A field that counts as zero gets a plain 0, which SuchZahl can read further down.
    for (TOEdit* f : {Q0, t0, tc, ts, dtu})
        if (f->AsFloat() == 0) f->setText(QStringLiteral("0"));
    Panel8->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    gridKopfSetzen();
    stgSuche->setRowCount(1);
    stgSuche->setItem(0, 0, new QTableWidgetItem);
    stgSuche->setItem(0, 1, new QTableWidgetItem);

    // The normal cursor comes back before an error box shows.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    {
        // What the page shows goes to search.ini in °C, K and kW; the language fields stay.
        TSuchwerte w;
        w.Aggregate = rbSatz->isChecked();
        const int km = KMListe->currentRow();
        // A list can have a current row with nothing selected; then no item is stored.
        if (km >= 0 && km < 10 && !KMListe->selectedItems().isEmpty()) w.Kaeltemittel[km] = true;
        const TFeldTexte s =
            SpeicherTexte({Q0->text(), t0->text(), tc->text(), ts->text(), dtu->text()}, Einheiten);
        w.Tc = s.Tc;
        w.T0 = s.T0;
        w.Chkq0 = chkq0->isChecked();
        w.Leistung = s.Q0;
        w.VTyp = vTyp->text();
        w.Familien = familien();
        w.Ts = s.Ts;
        w.Dtu = s.Dtu;
        w.Hz60 = rb60Hz->isChecked();
        w.Drehzahl = SpinN->value();
        const QString pfad = PfadVerbinden(IniVerz, QStringLiteral("search.ini"));
        // The old record is read first so that its bytes from 256 on survive. Without a file an
        // empty one is passed, which SuchwerteKodieren pads to full size.
        SuchwerteSchreiben(pfad, SuchwerteKodieren(w, SuchwerteLesen(pfad).value_or(QByteArray())));

        // Built from the stored texts rather than the fields, so this search and one after a
        // restart use the same numbers.
        const TSuchAnfrage a = SuchAnfrageAusSuchwerten(w, Kaeltemittel(), SpinN->value(), Einheiten);
        Vorgaben.Drehzahl = a.Speed;
        Vorgaben.t0 = a.T0;
        Vorgaben.tsaug = a.SuctionGasTemp;
        Vorgaben.tu = a.Subcooling;
        Vorgaben.tc = a.Tc;
        // In units mode the second temperature is the air inlet temperature of the units.
        if (a.Aggregate) Vorgaben.tle = a.Tc;
        if (!dm_ || !stoff_)
            throw SelkonError(QStringLiteral("No product tables or property service to search with."));
        SucheAusfuehren(*dm_, *stoff_, a, Ergebnisse, &SucheOChart);
        // Set only after the search has succeeded; after an error the printed description still
        // belongs to the last completed one.
        letzteAnfrage_ = a;
        letztesKaeltemittel_ = Kaeltemittel();
    }
    Sortieren();
    Panel1->show();
    stgSuche->setFocus();
    // The grid has its height only now that it shows.
    QTimer::singleShot(0, this, [this] { stgSuche->verticalScrollBar()->setValue(oben_ - 1); });
}

// Orders the kept results for display without searching again, so it also serves a change of
// units. The capacity is passed in the display unit, t0 in °C; a text that is no number leaves the
// preset 0.
void TFrmSuche::Sortieren() {
    double gewuenscht = 0;
    FeldZahl(Q0->text(), &gewuenscht);
    double t0Celsius = 0;
    FeldZahl(t0->text(), &t0Celsius);
    if (fahrenheit()) t0Celsius = FahrenheitToCelsius(t0Celsius);
    const TErgebnisAnzeige a = ::Sortieren(Ergebnisse, gewuenscht, t0Celsius, Einheiten);

    // Selecting the suggested row below must not look like a click that opens it.
    const QSignalBlocker sperre(stgSuche);
    stgSuche->clearContents();
    // At least one row stays, blank when there are no results.
    stgSuche->setRowCount(std::max<int>(1, static_cast<int>(a.Zeilen.size())));
    for (int r = 0; r < stgSuche->rowCount(); ++r) {
        const bool da = r < static_cast<int>(a.Zeilen.size());
        stgSuche->setItem(r, 0, new QTableWidgetItem(da ? a.Zeilen[r].Typ : QString()));
        stgSuche->setItem(r, 1, new QTableWidgetItem(da ? a.Zeilen[r].Leistung : QString()));
    }
    Panel8->setVisible(a.Panel8);
    const QString hinweis = ErgebnisHinweis(Ergebnisse);
    LabelErgebnis->setText(hinweis);
    LabelErgebnis->setVisible(!hinweis.isEmpty());
    BitBtn3->setEnabled(Ergebnisse.Anzahl > 0);
    // Gewaehlt and Oben count rows from 1, the grid from 0.
    stgSuche->setCurrentCell(a.Gewaehlt - 1, 0);
    // Remembered because a hidden grid can't scroll properly yet; OKBtnClick repeats the scrolling
    // once it shows.
    oben_ = a.Oben;
    stgSuche->verticalScrollBar()->setValue(oben_ - 1);
}

void TFrmSuche::CancelBtnClick() {
    // The results go out of sight, and with them what could be printed.
    Panel1->hide();
    BitBtn3->setEnabled(false);
    emit Verlassen();
}

void TFrmSuche::BitBtn1Click() {
    HilfeZeigen(kHilfeThema, this);
}

void TFrmSuche::BitBtn2Click() {
    if (Ergebnisse.Anzahl <= 0 || !dm_) return;
    // Without a current row, -1 becomes 0 and the first result is opened.
    const int zeile = std::max(0, stgSuche->currentRow());
    const QTableWidgetItem* typ = stgSuche->item(zeile, 0);
    // The row number counts from 1 and must match the order Sortieren gave the results. Frequency
    // and speed are taken from the page as it is now, not from letzteAnfrage_.
    const TTechnikWahl wahl{zeile + 1, typ ? typ->text() : QString(), rbSatz->isChecked(),
                            rb60Hz->isChecked(), SpinN->value()};
    aufruf_ = TechnikAufrufVorbereiten(*dm_, Ergebnisse, wahl, Vorgaben, Einheiten);
    aufruf_.NeuesFenster = FensterNeu;
    if (TechnikFensterOeffnen) {
        TechnikFensterOeffnen(aufruf_);
        // The request for a new window holds for one opening only.
        FensterNeu = false;
    }
}

void TFrmSuche::BitBtn3Click() {
    if (Ergebnisse.Anzahl <= 0) return;
    // Six columns as the report has them; the grid fills the first two.
    QStringList kopf;
    for (int c = 0; c < 6; ++c) {
        const QTableWidgetItem* k = c < stgSuche->columnCount() ? stgSuche->horizontalHeaderItem(c) : nullptr;
        kopf << (k ? k->text() : QString());
    }
    std::vector<QStringList> zeilen;
    for (int r = 0; r < stgSuche->rowCount(); ++r) {
        QStringList z;
        for (int c = 0; c < 6; ++c) {
            const QTableWidgetItem* i = c < stgSuche->columnCount() ? stgSuche->item(r, c) : nullptr;
            z << (i ? i->text() : QString());
        }
        zeilen.push_back(z);
    }
    // Describes the search that produced the rows; the fields may have been edited since.
    SuchergebnisDrucken(this, kopf, zeilen, texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmSuche", "Seite")),
                        SuchBeschreibung(letzteAnfrage_, letztesKaeltemittel_, QDate::currentDate()));
}
