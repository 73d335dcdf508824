// The technical-data window: one article at one operating point. The window is thin: its rules are
// in TechnikSeite (core); it keeps that record, shows every field of it on the control of the same
// name and sends every user action back through it. Docked in the main window's search area, or
// floating beside it ("Alternativer Verdichter").
#pragma once

#include "Aufbau.h"
#include "Datenblatt.h"
#include "OForm.h"
#include "TechnikSeite.h"

#include <QLocale>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <vector>

class QComboBox;
class QMainWindow;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDataModule1;
class TFrmHinweise;
class TOEdit;
class TSpinKnopf;
class TStoff;
struct TTechnikAufruf;

class TFrmTechnik : public TOForm {
    Q_OBJECT
public:
    TFrmTechnik(TDataModule1* dm, TStoff* stoff, QWidget* parent = nullptr);
    ~TFrmTechnik() override;

    // Shows the article of a hand-over from the result list.
    void Oeffnen(const TTechnikAufruf& aufruf);
    const TTechnikFenster& Zustand() const { return z_; }

    QComboBox *ComboBox1 = nullptr, *KMListbox = nullptr, *cmbHZ = nullptr;
    QPushButton* pol = nullptr;
    QToolButton *BitBtn3 = nullptr, *CancelBtn = nullptr, *btnUnlock = nullptr, *btnLock = nullptr;
    TOEdit *ediHz = nullptr, *ediHZ2 = nullptr, *ediN = nullptr, *t0 = nullptr, *tc = nullptr,
           *tcle = nullptr, *tle = nullptr, *tu = nullptr, *tsaug = nullptr, *tue = nullptr;
    TSpinKnopf *SpinButton1 = nullptr, *SpinButton2 = nullptr, *SpinButton3 = nullptr, *Spt0 = nullptr,
               *Sptc = nullptr, *Sptle = nullptr, *sptu = nullptr, *sptsaug = nullptr, *sptue = nullptr;
    TOEdit *Q2 = nullptr, *Q3 = nullptr, *pan = nullptr, *strom = nullptr, *spannung = nullptr,
           *Edit4 = nullptr, *Edit7 = nullptr, *Edit5 = nullptr, *tFUA = nullptr;
    TOEdit *Q2V1 = nullptr, *Q3V1 = nullptr, *panV1 = nullptr, *Q2V2 = nullptr, *Q3V2 = nullptr,
           *panV2 = nullptr, *StromV1 = nullptr, *StromV2 = nullptr;
    QLabel* MotorCombo = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* Panel8 = nullptr;                                           // holds the certificate logos
    QToolButton *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr; // information icons
    // The window's menu: its own menu bar when floating, lent to the main window when docked.
    QMenuBar* TechMenu = nullptr;
    QMenu* Extras1 = nullptr;
    QAction *echnikausklinken1 = nullptr, *echnikeinklinken1 = nullptr, *Drucken1 = nullptr,
            *Hilfe1 = nullptr, *ZurckzurSuche1 = nullptr;
    TFrmHinweise* Hinweise = nullptr; // the window's own warnings window

    // The pages of PageControl1 by name (TabSheet1..8, TntTabSheet1).
    QWidget* Seite(const char* name) const;
    // Shows a page by code: its change hook does not run (only a user's click runs it).
    void SeiteZeigen(const char* name);
    // The page hooks, set by the page modules (TechnikSeiten.h); each may be empty. After every
    // refresh: DiagrammZeichnen, PageControl1Change, MasseHolen, BildHolen, ZertLogosAnzeigen.
    struct THaken {
        std::function<void()> DiagrammZeichnen, MasseHolen, BildHolen, ZertLogosAnzeigen;
        // The fill of each page by its name: PageControl1Change runs the shown page's, the data
        // sheet those of the pages it prints.
        std::map<QString, std::function<void()>> SeiteFuellen;
        std::vector<std::function<void()>> Sprachwechsel; // after a language switch (marks cleared)
        std::vector<std::function<void()>> Schliessen;    // the window goes (settings are written)
        // The display units changed, before the refresh: the previous temperature unit (0 °C, 1 °F).
        std::vector<std::function<void(int)>> EinheitenGeaendert;
        // The data sheet's snapshot of the window: the pages add what they print (the diagram's
        // picture and legend, the performance table's cells).
        std::vector<std::function<void(TDatenblattQuelle&)>> Datenblatt;
    } Haken;
    // Fills the shown page (the page change, also after every refresh).
    void PageControl1Change();

    // For the pages: the window's state, its data module and property service, and the refresh
    // a user's input runs (fields read, limits, recalculation, every output and page).
    TTechnikFenster& ZustandAendern() { return z_; }
    TDataModule1* Daten() const { return dm_; }
    TStoff* Stoff() const { return stoff_; }
    void NeuRechnen();

    // Set by the opener (the main window): back to the search (CancelBtn) and detaching
    // (btnUnlock) / attaching (btnLock).
    std::function<void(TFrmTechnik*)> Zurueck, Ausklinken, Einklinken;
    bool Angedockt() const { return angedockt_; }
    // Docked in the main window's search area or floating: frame buttons, menu items and menu bar.
    void SetAngedockt(bool ja);
    // Only the two frame buttons and the two menu items: detach shown (true) or attach (false).
    void KnoepfeSetzen(bool ausklinkenZeigen);
    // The main window whose menu a docked window extends (none in tests).
    QMainWindow* Hauptfenster = nullptr;
    // Adds this window's "Extras" entries to the main window's menu, before its help menu, or
    // (entfernen) takes every such entry out.
    void MenueEintragen(bool entfernen);
    // The operating values into the shared start values of the next window (°C and K).
    void VorgabenSchreiben();

    // Handlers.
    void ComboBox1Change();
    void KMListboxChange();
    void SpinClick(TOEdit* feld, int schritt);
    void FeldVerlassen(TOEdit* feld);
    // A field's check as the user's action ends it: leaving the field (`perTaste` false) or
    // releasing Return in it. One action gives at most one message: no check starts while the
    // message of one is open, the release of a Return pressed elsewhere (the one that closed a
    // message) starts none, and leaving a field repeats no message about the same inputs.
    void FeldPruefen(TOEdit* feld, bool perTaste);
    void polClick();
    void Image4Click(); // the capacity explanation
    void Image3Click(); // the intermediate cooler's explanation
    void EinheitenGeaendert(int vorherigeTemperatur);

    // The layout the user last left a window in, kept in the settings folder ("Selkon.ini",
    // section "Technik"): the floating window's size and maximised state, and the page shown.
    void LayoutSchreiben() const;
    void LayoutLesen();
    // Where a detached window goes: its wished size and place (`wunsch`) moved and shrunk into
    // `frei` (the available part of the main window's screen), `rahmen` being its frame.
    static QRect Einpassen(const QRect& wunsch, const QRect& frei, const QMargins& rahmen);
    QSize GemerkteGroesse() const { return gemerkteGroesse_; }
    bool GemerktMaximiert() const { return gemerktMaximiert_; }

signals:
    // The user asked for the data sheet (BitBtn3, "Drucken"): the main window opens the customer
    // form for this window.
    void DatenblattGewuenscht();

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void anlegen();
    void anlegenEingaben(class QGridLayout* g);
    void anlegenAusgaben(class QGridLayout* g);
    void retranslateUi();
    void pruefen(const std::function<void()>& aktion, bool wiederholen);
    void einlesen();
    void anzeigen();
    void neuesBild();
    void seitenFuellen();
    void tabsZeigen();
    void spracheGewechselt();

    TDataModule1* dm_;
    TStoff* stoff_;
    TTechnikFenster z_;
    bool angedockt_ = true;
    bool menueVerliehen_ = false;  // the main window's menu holds this window's entries
    bool pruefungOffen_ = false;   // a field's check runs (its message may be open)
    TOEdit* returnFeld_ = nullptr; // the field Return was last pressed in
    QStringList gemeldet_;         // the inputs of the last check that ended in a message
    QSize gemerkteGroesse_;        // the floating window's size as last left (empty: none)
    bool gemerktMaximiert_ = false;
    QLocale zahlen_; // the notation of the numbers in the fields
    TFensterTexte texte_{"TFrmTechnik"};
};

// Every technical-data window of the main window, docked and floating.
std::vector<TFrmTechnik*> TechnikFensterAlle(QWidget* hauptfenster);
// Closes them all (each writes its settings as it goes): the main window does this before it closes.
void TechnikFensterSchliessen(QWidget* hauptfenster);

// The snapshot of a technical-data window for the ticked sections of a data sheet: its pages of
// those sections refreshed (the performance table first, so that the diagram drawn after it shows
// the operating point), the shown page back in front, then the snapshot of what it shows, to which
// the pages add the diagram and the table (TFrmTechnik::Haken.Datenblatt). Throws SelkonError when
// the window's last refresh could not compute its point.
TDatenblattQuelle TechnikDatenblattQuelle(TFrmTechnik* fenster,
                                          const std::array<bool, kDatenblattAbschnitte>& abschnitte);
