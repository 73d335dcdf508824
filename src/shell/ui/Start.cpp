/*
 * Builds and runs the main window with its menus, tree, pages, units dialog and notes window,
 * after the settings folder and language are set up. Menu actions are created without captions;
 * retranslateUi supplies them and runs again on a language change. layoutAnpassen places the
 * children by calculation and is repeated on resize and show. The first show ends the splash
 * window and, when no energy unit is chosen yet, leads on to the units dialog. A language chosen
 * in the menu passes through SpracheClick, which also replaces that dialog.
 */
#include "Start.h"
#include "StartIntern.h"

#include "Copyright2.h"
#include "DM.h"
#include "Defs.h"
#include "Drucker.h"
#include "EinheitenDialog.h"
#include "Fehler.h"
#include "GridDelegate.h"
#include "GrpTxt.h"
#include "Hilfe.h"
#include "Hinweis.h"
#include "OForm.h"
#include "Splash.h"
#include "Sprache.h"
#include "WinPaths.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>
#include <QWindow>

QString InstallationsAdresse(const QString& schluessel) {
    QSettings s(DateiSuchen(ProgVerz, QStringLiteral("Selkon.cfg")), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Hersteller"));
    // Callers use the short names, the file the long ones: Kontakt reads the key Kontaktseite. A
    // name not in the table serves as the key itself, and a key absent from the file gives an
    // empty string.
    static const std::pair<const char*, const char*> namen[] = {{"Web", "Webseite"},
                                                                {"Kontakt", "Kontaktseite"},
                                                                {"Mail", "Mail"},
                                                                {"MailCN", "MailCn"},
                                                                {"Adresse", "Adresse"}};
    for (const auto& [kurz, lang] : namen)
        if (schluessel == QLatin1String(kurz)) return s.value(QLatin1String(lang)).toString();
    return s.value(schluessel).toString();
}

TFrmMenue::TFrmMenue(TDataModule1* dm, const QString& dokVerz, QWidget* parent)
    : QMainWindow(parent), dm_(dm) {
    setObjectName(QStringLiteral("FrmMenue"));
    // Folders and installed files, then the settings folder becomes the working directory.
    const QStringList ordnerFehler = IniVerzHolen(dokVerz.isEmpty() ? SonderordnerHolen() : dokVerz);
    DllVerz = IniVerz;
    WichtigeDateienKopieren();
    QDir::setCurrent(IniVerz);
    Vorgaben = TVorgaben{};
    SpracheLaden();
    SpracheSetzen(Sprachnummer);

    setMinimumSize(900, 649);
    resize(900, 650);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, FensterBlau());
    setPalette(pal);

    FensterSchriftSetzen(this);
    // Both must be built before processEvents below: a pending language-change event can reach
    // retranslateUi there, and that uses the menu actions and the page widgets.
    menuesAnlegen();
    browserAnlegen();
    // The splash window paints at once and stays until the window is first shown.
    splash_ = new TFrmSplash;
    // The splash has no parent, so this class owns it: showEvent deletes it on the first show, the
    // destructor if that show never came.
    splash_->show();
    QApplication::processEvents();
    hinweis_ = new TFrmHinweis(this);
    hinweis_->setWindowFlag(Qt::Window);
    hinweis_->hide();
    einheiten_ = new TFrmEinheiten(this);
    einheitenVerbinden();
    retranslateUi();
    layoutAnpassen();
    // Without its settings folder the program still runs; the user learns why nothing is kept.
    if (!ordnerFehler.isEmpty()) FehlerZeigen(ordnerFehler.join(QStringLiteral("\n\n")));
}

TFrmMenue::~TFrmMenue() {
    delete splash_;
}

void TFrmMenue::menuesAnlegen() {
    MenuSelkon = menuBar()->addMenu(ProgrammVersion());
    MenuSelkon->setObjectName(QStringLiteral("MenuSelkon"));
    Beenden1 = MenuSelkon->addAction(QString());
    Beenden1->setObjectName(QStringLiteral("Beenden1"));
    connect(Beenden1, &QAction::triggered, this, &QWidget::close);

    MenuOptionen = menuBar()->addMenu(QString());
    MenuOptionen->setObjectName(QStringLiteral("Optionen1"));
    Druckerauswahl1 = MenuOptionen->addAction(QString());
    Druckerauswahl1->setObjectName(QStringLiteral("Druckerauswahl1"));
    // The caption is read at the click, so the title passed on is in the current language; the
    // ampersand that marks the shortcut key is removed.
    connect(Druckerauswahl1, &QAction::triggered, this, Aktion(this, [this] {
                DruckerAuswaehlen(this, Druckerauswahl1->text().remove(QLatin1Char('&')));
            }));
    Einheiten1 = MenuOptionen->addAction(QString());
    Einheiten1->setObjectName(QStringLiteral("Einheiten1"));
    connect(Einheiten1, &QAction::triggered, this, Aktion(this, &TFrmMenue::EinheitenZeigen));
    MenuSprache = MenuOptionen->addMenu(QString());
    MenuSprache->setObjectName(QStringLiteral("Sprache1"));
    for (int i = 0; i < 10; ++i) {
        QAction* a = MenuSprache->addAction(QString());
        a->setObjectName(QStringLiteral("Sprache_") + SprachCodeVonNummer(SprachMenue()[i].nummer));
        // The action carries the language number, not its row, because the menu has an order of
        // its own. Sprachen keeps that menu order, and retranslateUi relies on it when it indexes
        // both lists by i.
        a->setData(SprachMenue()[i].nummer);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, Aktion(this, [this, a] { SpracheClick(a->data().toInt()); }));
        Sprachen.push_back(a);
    }

    MenuHilfe = menuBar()->addMenu(QStringLiteral("&?"));
    MenuHilfe->setObjectName(QStringLiteral("MenuHilfe"));
    Hilfe1 = MenuHilfe->addAction(QString());
    Hilfe1->setObjectName(QStringLiteral("Hilfe1"));
    connect(Hilfe1, &QAction::triggered, this, Aktion(this, [this] { HilfeZeigen(1, this); }));
    Hinweis1 = MenuHilfe->addAction(QString());
    Hinweis1->setObjectName(QStringLiteral("Hinweis1"));
    NeuInDieserVersion1 = MenuHilfe->addAction(QString());
    NeuInDieserVersion1->setObjectName(QStringLiteral("NeuInDieserVersion1"));
    Internet1 = MenuHilfe->addAction(QString());
    Internet1->setObjectName(QStringLiteral("Internet1"));
    connect(Internet1, &QAction::triggered, this,
            Aktion(this, [this] { adresseOeffnen(QStringLiteral("Web")); }));
    Kontakt1 = MenuHilfe->addAction(QString());
    Kontakt1->setObjectName(QStringLiteral("Kontakt1"));
    connect(Kontakt1, &QAction::triggered, this,
            Aktion(this, [this] { adresseOeffnen(QStringLiteral("Kontakt")); }));
    Info1 = MenuHilfe->addAction(QString());
    Info1->setObjectName(QStringLiteral("Info1"));
    connect(Info1, &QAction::triggered, this, Aktion(this, [this] { UeberZeigen(this); }));
    // Title and file name are worked out at the click, so both follow the current language: with
    // SprachCode En, Readme-%1.rtf becomes Readme-En.rtf. The inner lambda copies a and stamm
    // because it outlives this call.
    auto notiz = [this](QAction* a, const QString& stamm) {
        connect(a, &QAction::triggered, this, Aktion(this, [this, a, stamm] {
                    // A missing file is reported by the general error box; the window is not shown.
                    hinweis_->Zeigen(a->text().remove(QLatin1Char('&')),
                                     DateiSuchen(ProgVerz, stamm.arg(SprachCode)));
                }));
    };
    notiz(Hinweis1, QStringLiteral("Info1%1.rtf"));
    notiz(NeuInDieserVersion1, QStringLiteral("Readme-%1.rtf"));
}

// Changes existing widgets and creates none, so it can run repeatedly; the constructor,
// changeEvent and SpracheClick call it. Menus, tree and pages have to exist by then.
void TFrmMenue::retranslateUi() {
    // The caption in the language; Qt adds the program's name to the caption of every dialog, so
    // that name follows the language too.
    const QString titel =
        QStringLiteral("Ostrel - ") + Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Auswahlprogramm"));
    QGuiApplication::setApplicationDisplayName(titel);
    setWindowTitle(titel);
    Beenden1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "&Beenden")));
    MenuOptionen->setTitle(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "&Optionen")));
    Druckerauswahl1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "&Druckerauswahl")));
    Einheiten1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Einheiten")));
    MenuSprache->setTitle(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "&Sprache")));
    for (int i = 0; i < 10; ++i) {
        Sprachen[i]->setText(Uebersetzt(SprachMenue()[i].caption));
        // Qt flips a checkable action when it is clicked, so the marks are set afresh from
        // Sprachnummer to leave just the current language ticked.
        Sprachen[i]->setChecked(Sprachen[i]->data().toInt() == Sprachnummer);
    }
    Hilfe1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Hilfe")));
    Hinweis1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Hinweis")));
    NeuInDieserVersion1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Neu in dieser Version")));
    Internet1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Ostrel im Internet")));
    Kontakt1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Kontakt zu Ostrel")));
    Info1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Info")));
    RueckBtn->setToolTip(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Zurück")));
    KeineDoku1->setText(Uebersetzt(
        QT_TRANSLATE_NOOP("TFrmMenue", "Von diesen Produkten sind hier keine weiteren Dokumentationen")));
    KeineDoku2->setText(
        Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "aufgeführt. Im Bedarfsfall bitten wir um Anfrage.")));
    // Reuses the window title, so it has to follow setWindowTitle above.
    LblVersion->setText(windowTitle() + QStringLiteral(" ") + ProgrammVersion() + QStringLiteral(" "));
    Image1->setText(QStringLiteral("OSTREL  ·  ") +
                    Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Auswahlprogramm")) + QStringLiteral("  ") +
                    ProgrammVersion());
    // The source text stays in kRolleText and is translated anew here; a caption already
    // translated could not serve as the key for the next language.
    for (QTreeWidgetItemIterator it(TV1); *it; ++it)
        (*it)->setText(0, Uebersetzt((*it)->data(0, kRolleText).toString().toUtf8().constData()));
    KopfZweistufigText->setText(Uebersetzt(GruppenseitenTexte()[7].toUtf8().constData()));
    const int groesse = Sprachnummer == 10 ? 9 : 10; // Korean needs the smaller size
    QFont mf = Memo1->font();
    mf.setPointSize(groesse);
    Memo1->setFont(mf);
}

void TFrmMenue::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    QMainWindow::changeEvent(e);
}

// Works inwards from the central widget's size: header, bottom strip, then tree and pages in the
// space between. With w = 900 and h = 600 the tree is 300 wide, the pages start at 303 and are 594
// wide, and both are 513 high. While the search page is in front the tree is hidden and the pages
// are 897 wide.
void TFrmMenue::layoutAnpassen() {
    QWidget* z = centralWidget();
    const int w = z->width(), h = z->height();
    const int kopf = 56;
    Image1->setGeometry(0, 0, w, kopf);
    const int unten = 27;
    PanelUnten->setGeometry(3, h - unten, std::max(0, w - 6), unten - 2);
    // The two address labels sit together in the middle of the strip.
    LblAdresse->adjustSize();
    LblMail->adjustSize();
    // The widths fit the texts only after adjustSize. In a strip too narrow for both labels x
    // stays 0, so the first one still starts at the left edge.
    const int gesamt = LblAdresse->width() + 5 + LblMail->width();
    const int x = std::max(0, (PanelUnten->width() - gesamt) / 2);
    LblAdresse->move(x, (PanelUnten->height() - LblAdresse->height()) / 2);
    LblMail->move(x + LblAdresse->width() + 5, (PanelUnten->height() - LblMail->height()) / 2);

    const int oben = kopf + 1;
    const int hoehe = std::max(0, h - unten - 3 - oben);
    const bool suche = Seiten->currentWidget() == Suchbereich;
    const int baumBreite = suche ? 0 : std::clamp(w / 3, 220, 300);
    TV1->setVisible(!suche);
    TV1->setGeometry(0, oben, baumBreite, hoehe);
    const int seitenX = suche ? 0 : baumBreite + 3;
    Seiten->setGeometry(seitenX, oben, std::max(0, w - seitenX - 3), hoehe);
    // In the header strip at its right end, where it covers neither the grid nor the LP/HP strip.
    RueckBtn->setGeometry(Seiten->x() + Seiten->width() - 28, oben + 1, 26, 22);
    RueckBtn->raise();

    // Start page.
    Collage->setGeometry((Seiten->width() - 470) / 2, 40, 470, 230);
    Vorschau->setGeometry((Seiten->width() - 457) / 2, 20, 457, 319);
    LblVersion->setGeometry(10, std::max(0, Seiten->height() - 40), Seiten->width() - 20, 30);
    // Group page: header, grid, memo and picture below.
    const int sw = Seiten->width();
    // The right header starts where the left one ends, whatever width the first column has.
    const int links = KopfLinks->minimumWidth() > 0 ? KopfLinks->minimumWidth() : 125;
    KopfLinks->setGeometry(0, 0, links, 24);
    KopfRechts->setGeometry(links, 0, std::max(0, sw - links), 24);
    // The grid takes 20 pixels a row plus 4, at least 60, and leaves 150 below it for memo and
    // picture while the page is high enough. At a page height of 513 the limit is 339: 10 rows
    // give 204, while 20 rows would need 404 and are held to 339.
    int gridHoehe =
        std::min(std::max(60, StringGrid1->rowCount() * 20 + 4), std::max(60, Seiten->height() - 24 - 150));
    StringGrid1->setGeometry(0, 24, sw, gridHoehe);
    KopfZweistufig->setGeometry(0, 24, sw, 20);
    KopfZweistufigText->setGeometry(StringGrid1->columnWidth(0) + 8, 0, 200, 20);
    const int memoY = 24 + gridHoehe + 6;
    Memo1->setGeometry(0, memoY, 381, std::max(0, Seiten->height() - memoY));
    ImageKlein->setGeometry(390, memoY, 99, 90);
    KeineDoku1->setGeometry(0, 30, sw, 20);
    KeineDoku2->setGeometry(0, 50, sw, 20);
}

void TFrmMenue::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    layoutAnpassen();
}

// Colours and layout are renewed on each show; ersteAnzeige_ keeps the rest to the first one.
// Clearing splash_ there stops the destructor from deleting the splash again.
void TFrmMenue::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    FarbenAnwenden(this);
    layoutAnpassen();
    if (ersteAnzeige_) {
        ersteAnzeige_ = false;
        TV1->collapseAll();
        delete splash_;
        splash_ = nullptr;
        // First start: no units chosen yet, so the user picks them before anything else, once
        // the window stands and is drawn behind the dialog.
        if (einheiten_ && einheiten_->KeineEnergieEinheit())
            QMetaObject::invokeMethod(
                this, [this] { ersteEinheiten(40); }, Qt::QueuedConnection);
    }
}

// Passes the dialog's signal on as the main window's own. Other windows connect to the main
// window, so replacing the dialog in EinheitenNeu does not cut them off.
void TFrmMenue::einheitenVerbinden() {
    connect(einheiten_, &TFrmEinheiten::EinheitenGeaendert, this, &TFrmMenue::EinheitenGeaendert);
}

// The order matters: VorDemSchliessen, if set, deals with dependent windows while this one is
// still whole, then the help closes, then the language is stored.
void TFrmMenue::closeEvent(QCloseEvent* e) {
    if (VorDemSchliessen) VorDemSchliessen();
    // The help belongs to the main window and goes with it: it must not keep the program running.
    if (QTextBrowser* hilfe = HilfeFenster()) hilfe->close();
    try {
        SpracheSpeichern();
    } catch (const SelkonError&) {
        // A settings folder that cannot be written keeps the language of this run only.
    }
    QMainWindow::closeEvent(e);
}

void TFrmMenue::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        HilfeZeigen(hilfeKontext_, this);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void TFrmMenue::ersteEinheiten(int versuche) {
    // The window manager places and maps the window a moment after show(): until then the dialog
    // would be centred on a window that is not where it will be, and the window stays blank.
    const QWindow* w = windowHandle();
    // Tries again after 25 ms while attempts are left, so 40 of them last about a second. At 0 the
    // dialog opens even if the window is still not exposed, so the wait cannot go on for good.
    // With this as the timer's context, a pending try is dropped when the window is destroyed.
    if (versuche > 0 && (!w || !w->isExposed())) {
        QTimer::singleShot(25, this, [this, versuche] { ersteEinheiten(versuche - 1); });
        return;
    }
    repaint();
    Ausfuehren(this, [this] { EinheitenZeigen(); });
}

void TFrmMenue::EinheitenZeigen() {
    if (!einheiten_) return;
    // Centred on the main window, wherever that stands.
    einheiten_->adjustSize();
    QRect r(QPoint(0, 0), einheiten_->frameGeometry().size());
    r.moveCenter(frameGeometry().center());
    einheiten_->move(r.topLeft());
    einheiten_->exec();
}

// Deleting the old dialog also drops its signal connection, so einheitenVerbinden must run for the
// new one; without it, unit changes would no longer reach the other windows.
void TFrmMenue::EinheitenNeu() {
    delete einheiten_;
    einheiten_ = new TFrmEinheiten(this);
    einheitenVerbinden();
}

// Reacts to events of child widgets without consuming them: the result comes from the base class,
// which returns false here, so the widgets still handle the event afterwards.
bool TFrmMenue::eventFilter(QObject* o, QEvent* e) {
    if (o == TV1->viewport() && e->type() == QEvent::MouseMove) {
        TV1MouseMove(static_cast<QMouseEvent*>(e)->position().toPoint());
    } else if (o == TV1->viewport() && e->type() == QEvent::Leave) {
        TV1MouseMove(QPoint(-1, -1));
    } else if (o == TV1 && e->type() == QEvent::KeyRelease) {
        // On release rather than press, since by then the tree has moved its current item to where
        // the key leads.
        Ausfuehren(this, [this] { TV1Click(); });
    } else if (o == TV1 && e->type() == QEvent::FocusIn) {
        // Only entry by Tab or Shift+Tab counts; focus from a mouse click is left alone. With no
        // current item the second top-level entry is chosen, if there is one.
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::TabFocusReason ||
            static_cast<QFocusEvent*>(e)->reason() == Qt::BacktabFocusReason) {
            if (!TV1->currentItem() && TV1->topLevelItemCount() > 1)
                TV1->setCurrentItem(TV1->topLevelItem(1));
            Ausfuehren(this, [this] { TV1Click(); });
        }
    } else if (o == Memo1 && e->type() == QEvent::FocusIn) {
        // Queued, so the text is shown once the focus change is finished and not in the middle of
        // it.
        QMetaObject::invokeMethod(this, Aktion(this, [this] { gruppentextZeigen(); }), Qt::QueuedConnection);
    } else if ((o == LblAdresse || o == LblMail) && e->type() == QEvent::MouseButtonRelease) {
        Ausfuehren(this,
                   [&] { adresseOeffnen(o == LblAdresse ? QStringLiteral("Web") : QStringLiteral("Mail")); });
    }
    return QMainWindow::eventFilter(o, e);
}

void TFrmMenue::adresseOeffnen(const QString& schluessel) {
    QString adresse;
    if (schluessel == QLatin1String("Mail")) {
        adresse = InstallationsAdresse(SprachCode.toUpper() == QLatin1String("CN") ? QStringLiteral("MailCN")
                                                                                   : QStringLiteral("Mail"));
        if (!adresse.isEmpty() && !adresse.startsWith(QLatin1String("mailto:")))
            adresse.prepend(QStringLiteral("mailto:"));
    } else {
        adresse = InstallationsAdresse(schluessel);
    }
    if (adresse.isEmpty()) return;
    if (AdresseOeffner(QUrl(adresse))) return;
    // Without a web browser or mail program set up the user still gets the address.
    const QString lesbar = adresse.startsWith(QLatin1String("mailto:")) ? adresse.mid(7) : adresse;
    // Created on the heap because open returns at once while the box stays up; it deletes itself
    // when closed. The address is shown without the 7 characters of mailto: and can be selected
    // for copying.
    auto* box = new QMessageBox(
        QMessageBox::Information, windowTitle(),
        Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue",
                                     "Für diese Adresse ist kein Programm eingerichtet, das sie öffnet.")) +
            QStringLiteral("\n\n") + lesbar,
        QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("AdresseHinweis"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->open();
}

void TFrmMenue::SpracheClick(int nummer) {
    SpracheSetzen(nummer);
    // Delivers the events the change has posted now, to all receivers, so open windows are
    // retranslated before the units dialog is replaced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EinheitenNeu();
    QTreeWidgetItem* item = TV1->currentItem();
    // Repeats the click on the current entry under the new language; with nothing selected, or a
    // group of -1, this is skipped.
    if (item && item->data(0, kRolleGruppe).toInt() != -1) TV1Click();
    // Called directly as well, so captions and check marks are right even if no language-change
    // event came.
    retranslateUi();
}
