// The search page: operating conditions, refrigerant and product families, the search, and the
// result list. Created once at start-up and shown in the main window's search area.
#pragma once

#include "Aufbau.h"
#include "Ergebnisliste.h"
#include "OCHART.h"
#include "OForm.h"
#include "SucheKern.h"

#include <QHash>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class TDataModule1;
class TOEdit;
class TOSpinEdit;
class TSpinKnopf;
class TStoff;
enum class SuchFeld;
struct TFamilien;

// Where the page lives, as the main window gives it: the area the page fills (and follows in
// size), and the data-state check with the progress window the program shows while it rebuilds
// the tables (true when it rebuilt).
struct TSuchOrt {
    QWidget* bereich = nullptr;
    std::function<bool(const QString& datenVerz)> DatenstandPruefen;
};

class TFrmSuche : public TOForm {
    Q_OBJECT
public:
    // Runs the data-state check (the tables are rebuilt and reopened when the exports are newer)
    // and builds the condenser and condensing-unit tables; then places itself in the area of
    // `ort`. Without a place it stands alone and checks without a progress window (tests).
    TFrmSuche(TDataModule1* dm, TStoff* stoff, const TSuchOrt* ort, QWidget* parent = nullptr);
    ~TFrmSuche() override;

    // Outcome of the start-up work: tables rebuilt (and reopened), and the error that stopped it.
    bool TabellenNeuAufgebaut() const { return neuAufgebaut_; }
    const QString& StartFehler() const { return startFehler_; }

    // Mode and families.
    QLabel* LabelSuchen = nullptr;
    QRadioButton *rbVerdichter = nullptr, *rbSatz = nullptr;
    TPanel* Panel7 = nullptr; // compressor families
    QLabel *LabelHalbhermetisch = nullptr, *LabelOffen = nullptr;
    QCheckBox *RBQN = nullptr, *RBQM = nullptr, *RB84 = nullptr, *rbQNW = nullptr, *RBUQN = nullptr,
              *RBUQM = nullptr, *RBJ = nullptr, *RBWY = nullptr, *RBW = nullptr;
    TPanel* Panel6 = nullptr; // units families
    QLabel *LabelVerdichtersaetze = nullptr, *LabelVerfluessigungssaetze = nullptr,
           *LabelOffeneSaetze = nullptr;
    QCheckBox *RBVQNR = nullptr, *RBVQMR = nullptr, *RBVQNL = nullptr, *RBVQML = nullptr, *RBJRX = nullptr;
    // Hidden: they keep a value for the stored record and the engines.
    QCheckBox *RBCW = nullptr, *verbundtoo = nullptr, *chkq0 = nullptr, *chktyp = nullptr;
    QLineEdit* vTyp = nullptr;

    // Refrigerant and operating conditions.
    QLabel* LabelKaeltemittel = nullptr;
    QListWidget* KMListe = nullptr;
    QLabel *LabelQ0 = nullptr, *LabelT0 = nullptr, *LabelTc = nullptr, *LabelTle = nullptr,
           *LabelTs = nullptr, *LabelDtu = nullptr;
    QLabel *EinheitQ0 = nullptr, *EinheitT0 = nullptr, *EinheitTc = nullptr, *EinheitTs = nullptr,
           *EinheitDtu = nullptr; // unit labels, tags 3, 5, 5, 5, 6
    TOEdit *Q0 = nullptr, *t0 = nullptr, *tc = nullptr, *ts = nullptr, *dtu = nullptr;
    TSpinKnopf *SpinQ0 = nullptr, *SpinT0 = nullptr, *SpinTc = nullptr, *SpinTS = nullptr, *SpinDTU = nullptr;
    TPanel* Panel3 = nullptr; // frequency
    QLabel* LabelFrequenz = nullptr;
    QRadioButton *rb50Hz = nullptr, *rb60Hz = nullptr;
    TPanel* Panel4 = nullptr; // speed
    QLabel *LabelDrehzahl = nullptr, *LabelDrehzahlEinheit = nullptr;
    TOSpinEdit* SpinN = nullptr;

    // Notes.
    TPanel* Panel8 = nullptr; // capacity too large
    QLabel *Panel8Zeile1 = nullptr, *Panel8Zeile2 = nullptr;
    TPanel* Panel10 = nullptr; // condensing temperature below 20 °C
    QLabel *Panel10Zeile1 = nullptr, *Panel10Zeile2 = nullptr;

    // Buttons.
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr, *BitBtn1 = nullptr, *BitBtn3 = nullptr;

    // Results.
    TPanel* Panel1 = nullptr;
    QLabel* LabelErgebnis = nullptr; // nothing found, or the list holds only the closest matches
    QTableWidget* stgSuche = nullptr;
    QPushButton* BitBtn2 = nullptr; // hidden: opens the selected result

    // The chart the compressor engine draws each envelope on; nobody sees it.
    TOChart SucheOChart = SucheChart();

    // Set until a technical-data window has been opened from the list; the window sets it again
    // when it goes.
    bool FensterNeu = true;
    // Opens the technical-data window for a result; set by the main window.
    std::function<void(const TTechnikAufruf&)> TechnikFensterOeffnen;

    // Handlers.
    void Anzeigen(); // what every showing of the page runs
    void ModusClick();
    void VerdichterFamilieClick(QCheckBox* kaestchen);
    void AggregatFamilieClick(QCheckBox* kaestchen); // nullptr: without a sender
    void KaeltemittelListeAufbauen();
    void KMListeClick();
    void t0Change();
    void tcChange();
    void FeldVerlassen(TOEdit* feld);
    void SpinClick(TOEdit* feld, int schritt);
    void SpinNChange();
    void OKBtnClick();
    void CancelBtnClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    // Shows the results of the last search in the grid.
    void Sortieren();
    // The units were changed in the units dialog: the fields are written in the new units, the
    // results shown in them again, then the unit labels follow.
    void EinheitenWechsel();
    // The units dialog committed new units (connected by the main window): the page follows once
    // it has been shown; before that its fields hold nothing to convert, and its first showing
    // writes them in the units then in force.
    void EinheitenGeaendert();
    // A changed mode or family makes the results of the last search stale: they go with their notes.
    void ErgebnisseLoeschen();
    // The grid's header and result rows as text (TabellenText); "" without results.
    QString ErgebnisText(QChar trenner) const;
    // The grid's context menu: the rows to the clipboard, tab-separated, or into a CSV file (asked
    // for when `datei` is empty). False when there was nothing to save or the user cancelled.
    void ErgebnisKopieren();
    bool ErgebnisCsvSpeichern(QString datei = QString());
    // The selected refrigerant item ("" when none).
    QString Kaeltemittel() const;

signals:
    // Back (CancelBtn, Escape): the main window shows its browser again.
    void Verlassen();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void anlegen();
    void anlegenFamilien(QVBoxLayout* links);
    void anlegenBedingungen(QVBoxLayout* mitte);
    void anlegenKaeltemittel(QVBoxLayout* mitte);
    void anlegenFelder(QVBoxLayout* mitte);
    void anlegenFrequenz(QVBoxLayout* mitte);
    void anlegenDrehzahl(QVBoxLayout* mitte);
    void anlegenHinweise(QVBoxLayout* mitte);
    void anlegenErgebnisse(QHBoxLayout* spalten);
    void anlegenKnoepfe(QVBoxLayout* haupt);
    QFont fett() const;
    void retranslateUi();
    void gridKopfSetzen();
    void frequenzPanelRegel();
    void drehzahlPanelRegel();
    void temperaturBeschriftung(bool lufteintritt);
    void kaeltemittelWaehlen(const QString& text);
    TFamilien familien() const;
    void familienSetzen(const TFamilien& f);
    bool TFamilien::*mitglied(const QCheckBox* kaestchen) const;
    void drehzahlPanelZeigen(bool sichtbar);
    QLabel* beschriftung(QCheckBox* kaestchen, const char* text);
    bool fahrenheit() const;
    SuchFeld feldVon(const TOEdit* feld) const;
    void ergebnisMenue(const QPoint& pos);

    TDataModule1* dm_;
    TStoff* stoff_;
    QWidget* bereich_ = nullptr; // the area the page fills (none when it stands alone)
    bool angezeigt_ = false;     // shown at least once
    bool neuAufgebaut_ = false;
    QString startFehler_;
    bool klick_ = false;        // a left mouse press on the grid
    bool lufteintritt_ = false; // the second temperature is the air inlet temperature
    int oben_ = 1;              // first visible grid row after the last search
    TTechnikAufruf aufruf_;
    TEinheiten feldEinheiten_;   // the units the fields' texts are written in
    TSuchAnfrage letzteAnfrage_; // the search the results come from, for the printed list
    QString letztesKaeltemittel_;
    std::vector<std::pair<QCheckBox*, bool TFamilien::*>> kaestchen_;
    QHash<QObject*, QCheckBox*> beschriftungen_; // a click on the text toggles its box
    TFensterTexte texte_{"TFrmSuche"};
};
