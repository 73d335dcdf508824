// The main window: menus, the product browser on the left and right, the search area, the
// address strip at the bottom.
#pragma once

#include "Browser.h"

#include <QDesktopServices>
#include <QMainWindow>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QStackedWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;
class QWidget;
class TDataModule1;
class TFrmEinheiten;
class TFrmHinweis;
class TFrmSplash;

class TFrmMenue : public QMainWindow {
    Q_OBJECT
public:
    // Creation: settings folder from `dokVerz` (the user's documents folder when empty), the
    // installed files copied, the language read from search.ini, the browser laid out.
    explicit TFrmMenue(TDataModule1* dm, const QString& dokVerz = QString(), QWidget* parent = nullptr);
    ~TFrmMenue() override;

    // Menus.
    QMenu *MenuSelkon, *MenuOptionen, *MenuSprache, *MenuHilfe;
    QAction *Beenden1, *Druckerauswahl1, *Einheiten1, *Hilfe1, *Hinweis1, *NeuInDieserVersion1, *Internet1,
        *Kontakt1, *Info1;
    std::vector<QAction*> Sprachen; // in menu order; the data of each is its language number

    // Browser.
    QLabel* Image1 = nullptr;   // header picture
    QTreeWidget* TV1 = nullptr; // product tree
    QStackedWidget* Seiten = nullptr;
    QWidget* Startseite = nullptr;
    QLabel* Collage = nullptr;  // the five root pictures
    QLabel* Vorschau = nullptr; // hover picture
    QLabel* LblVersion = nullptr;
    QWidget* Gruppenseite = nullptr;
    QLabel* KopfLinks = nullptr;
    QLabel* KopfRechts = nullptr;
    QFrame* KopfZweistufig = nullptr; // black strip with "LP/HP" over row 0
    QLabel* KopfZweistufigText = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* ImageKlein = nullptr;
    QLabel* KeineDoku1 = nullptr;
    QLabel* KeineDoku2 = nullptr;
    QPushButton* RueckBtn = nullptr;
    QWidget* Suchbereich = nullptr; // holds the search page or a docked technical-data window
    QFrame* PanelUnten = nullptr;
    QLabel* LblAdresse = nullptr;
    QLabel* LblMail = nullptr;

    TFrmEinheiten* FrmEinheiten() const { return einheiten_; }

    // Browser state.
    int GewaehlteGruppe() const { return gruppe_; }
    bool Artikelebene() const { return artikelebene_; }

    // A click on a tree node (also by key, on entering the tree, after the back button and after a
    // language switch).
    void TV1Click();
    void StringGrid1Click(int zeile, int spalte);
    void RueckBtnClick();
    void SpracheClick(int nummer);
    // Opens the technical-data window for the articles behind a grid cell; shows the "no data"
    // box when there are none.
    void ArtikelAnzeigen(const QString& text, double wert);
    // The hand-over to the technical-data window; set where the windows are joined
    // (FensterVerbund.h). Without it the list is kept for the caller to see.
    std::function<void(const std::vector<TArtikelTyp>&)> TechnikFensterOeffnen;
    const std::vector<TArtikelTyp>& LetzteArtikel() const { return letzteArtikel_; }
    // The hover picture for the tree node under a point of the tree's viewport.
    void TV1MouseMove(const QPoint& pos);
    // Shows the start page or group page again after the search area was used.
    void SuchbereichVerlassen();
    // Opens the units dialog modally as the menu does, centred on the main window.
    void EinheitenZeigen();
    // Opens a web or mail address with the desktop's program; false when there is none (the user
    // is then shown the address). Tests replace it.
    std::function<bool(const QUrl&)> AdresseOeffner = [](const QUrl& u) {
        return QDesktopServices::openUrl(u);
    };
    // Recreates the units dialog (after a language switch).
    void EinheitenNeu();
    // Runs first when the main window closes (the technical-data windows go before the program).
    std::function<void()> VorDemSchliessen;

signals:
    // The units dialog committed new units (relayed from whichever units dialog exists).
    void EinheitenGeaendert(int vorherigeTemperatur);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void menuesAnlegen();
    void browserAnlegen();
    void anlegenKopf(QWidget* zentral);
    void anlegenBaum(QWidget* zentral);
    void anlegenStartseite();
    void anlegenGruppenseite();
    void anlegenLeiste(QWidget* zentral);
    void baumFuellen();
    void retranslateUi();
    void layoutAnpassen();
    void gridZeigen(const GridInhalt& g);
    void suchbereichZeigen();
    void suchbereichOeffnen();
    void einheitenVerbinden();
    void gruppentextZeigen();
    void adresseOeffnen(const QString& schluessel);
    void ersteEinheiten(int versuche);
    // The picture of a tree node: its own, its group's in the tables, or its root's; bildKnoten
    // tells whose it is and its file ("" for a root's picture).
    QTreeWidgetItem* bildKnoten(QTreeWidgetItem* item, QString* bildDatei) const;
    QPixmap knotenBild(QTreeWidgetItem* item) const;
    QPixmap wurzelBild(int gruppe) const;
    QTreeWidgetItem* wurzelVon(QTreeWidgetItem* item) const;

    TDataModule1* dm_;
    TFrmEinheiten* einheiten_ = nullptr;
    TFrmSplash* splash_ = nullptr;
    TFrmHinweis* hinweis_ = nullptr;
    int gruppe_ = -1;
    bool artikelebene_ = false;
    bool zweistufig_ = false;
    bool ersteAnzeige_ = true;
    int hilfeKontext_ = 1;
    QTreeWidgetItem* letzterHover_ = nullptr;
    QPixmap vorschauBild_;
    std::vector<TArtikelTyp> letzteArtikel_;
};

// Reads an address of the installation settings (ProgVerz/Selkon.cfg): "Web", "Kontakt",
// "Mail", "MailCN".
QString InstallationsAdresse(const QString& schluessel);
