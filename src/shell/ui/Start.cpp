#include "Start.h"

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
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>

namespace {

constexpr int kRolleGruppe = Qt::UserRole;
constexpr int kRolleEbene = Qt::UserRole + 1;
constexpr int kRolleText = Qt::UserRole + 2;

QString Uebersetzt(const char* deutsch) {
    return QCoreApplication::translate("TFrmMenue", deutsch);
}

} // namespace

QString InstallationsAdresse(const QString& schluessel) {
    QSettings s(DateiSuchen(ProgVerz, QStringLiteral("Selkon.cfg")), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Hersteller"));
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
    IniVerzHolen(dokVerz.isEmpty() ? SonderordnerHolen() : dokVerz);
    DllVerz = IniVerz;
    WichtigeDateienKopieren();
    QDir::setCurrent(IniVerz);
    Vorgaben = TVorgaben{};
    SpracheLaden();
    SpracheSetzen(Sprachnummer);

    setWindowTitle(QStringLiteral("Ostrel - Auswahlprogramm"));
    setMinimumSize(900, 649);
    resize(900, 650);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, FensterBlau());
    setPalette(pal);

    FensterSchriftSetzen(this);
    menuesAnlegen();
    browserAnlegen();
    // The splash window paints at once and stays until the window is first shown.
    splash_ = new TFrmSplash;
    splash_->show();
    QApplication::processEvents();
    hinweis_ = new TFrmHinweis(this);
    hinweis_->setWindowFlag(Qt::Window);
    hinweis_->hide();
    einheiten_ = new TFrmEinheiten(this);
    retranslateUi();
    layoutAnpassen();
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
    connect(Druckerauswahl1, &QAction::triggered, this, Aktion(this, [this] { DruckerAuswaehlen(this); }));
    Einheiten1 = MenuOptionen->addAction(QString());
    Einheiten1->setObjectName(QStringLiteral("Einheiten1"));
    connect(Einheiten1, &QAction::triggered, this, Aktion(this, &TFrmMenue::EinheitenZeigen));
    MenuSprache = MenuOptionen->addMenu(QString());
    MenuSprache->setObjectName(QStringLiteral("Sprache1"));
    for (int i = 0; i < 10; ++i) {
        QAction* a = MenuSprache->addAction(QString());
        a->setObjectName(QStringLiteral("Sprache_") + SprachCodeVonNummer(SprachMenue()[i].nummer));
        a->setData(SprachMenue()[i].nummer);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, Aktion(this, [this, a] { SpracheClick(a->data().toInt()); }));
        Sprachen.push_back(a);
    }

    MenuHilfe = menuBar()->addMenu(QStringLiteral("&?"));
    MenuHilfe->setObjectName(QStringLiteral("MenuHilfe"));
    Hilfe1 = MenuHilfe->addAction(QString());
    Hilfe1->setObjectName(QStringLiteral("Hilfe1"));
    connect(Hilfe1, &QAction::triggered, this, Aktion(this, [] { HilfeZeigen(1); }));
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

QPixmap TFrmMenue::wurzelBild(int gruppe) const {
    // The pictures of the five root nodes are part of the program: a stylised machine per family.
    QPixmap p(457, 319);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grad(0, 0, 0, 319);
    grad.setColorAt(0, QColor(250, 252, 255));
    grad.setColorAt(1, FensterBlau());
    g.setBrush(grad);
    g.setPen(QPen(QColor(0, 120, 190), 2));
    g.drawRoundedRect(QRectF(4, 4, 449, 311), 14, 14);
    QColor koerper = gruppe == -1   ? QColor(0, 189, 242)
                     : gruppe == 65 ? QColor(90, 110, 130)
                     : gruppe == 38 ? QColor(40, 90, 160)
                     : gruppe == 39 ? QColor(180, 60, 40)
                                    : QColor(20, 130, 90);
    if (gruppe == -1) {
        // Search: a magnifier over a capacity curve.
        g.setPen(QPen(QColor(0, 90, 150), 4));
        QPainterPath kurve;
        kurve.moveTo(60, 250);
        kurve.cubicTo(140, 240, 220, 140, 380, 90);
        g.setBrush(Qt::NoBrush);
        g.drawPath(kurve);
        g.setPen(QPen(QColor(40, 40, 40), 10));
        g.setBrush(QColor(200, 235, 255, 150));
        g.drawEllipse(QPointF(250, 150), 60, 60);
        g.drawLine(QPointF(292, 192), QPointF(350, 250));
    } else {
        g.setPen(QPen(koerper.darker(150), 3));
        g.setBrush(koerper);
        g.drawRoundedRect(QRectF(110, 110, 230, 120), 25, 25);
        g.setBrush(koerper.lighter(140));
        g.drawRect(QRectF(150, 80, 40, 30));
        g.drawRect(QRectF(260, 80, 40, 30));
        g.setBrush(QColor(60, 60, 60));
        g.drawRect(QRectF(130, 230, 190, 18));
        if (gruppe == 38 || gruppe == 65 || gruppe == 39) {
            g.setBrush(QColor(200, 200, 200));
            g.drawEllipse(QPointF(360, 170), 28, 28); // the shaft end of an open machine
        }
    }
    return p;
}

void TFrmMenue::browserAnlegen() {
    auto* zentral = new QWidget(this);
    zentral->setObjectName(QStringLiteral("Zentral"));
    setCentralWidget(zentral);

    Image1 = new QLabel(zentral);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Image1->setAutoFillBackground(true);
    QPalette kp = Image1->palette();
    kp.setColor(QPalette::Window, StreifenBlau());
    kp.setColor(QPalette::WindowText, Qt::white);
    Image1->setPalette(kp);
    Image1->setStyleSheet(QStringLiteral(
        "QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(14,34,69),"
        " stop:1 rgb(0,189,242)); color: white; font: bold 26px Arial; padding-left: 16px; }"));

    TV1 = new QTreeWidget(zentral);
    TV1->setObjectName(QStringLiteral("TV1"));
    TV1->setHeaderHidden(true);
    TV1->setMouseTracking(true);
    TV1->viewport()->installEventFilter(this);
    TV1->installEventFilter(this);
    QPalette tp = TV1->palette();
    tp.setColor(QPalette::Base, FensterBlau());
    TV1->setPalette(tp);
    baumFuellen();
    connect(TV1, &QTreeWidget::itemClicked, this, Aktion(this, [this] { TV1Click(); }));

    Seiten = new QStackedWidget(zentral);
    Seiten->setObjectName(QStringLiteral("Seiten"));

    // Start page: collage or the hover picture, and the version.
    Startseite = new QWidget;
    Startseite->setObjectName(QStringLiteral("Startseite"));
    Collage = new QLabel(Startseite);
    Collage->setObjectName(QStringLiteral("Collage"));
    {
        QPixmap c(470, 230);
        c.fill(Qt::transparent);
        QPainter g(&c);
        // Three pictures above, two below, centred.
        const int gruppen[] = {58, 38, 39, -1, 65};
        const QPoint orte[] = {{0, 0}, {158, 0}, {316, 0}, {79, 115}, {237, 115}};
        for (int i = 0; i < 5; ++i)
            g.drawPixmap(QRect(orte[i], QSize(152, 106)), wurzelBild(gruppen[i]));
        Collage->setPixmap(c);
    }
    Vorschau = new QLabel(Startseite);
    Vorschau->setObjectName(QStringLiteral("Vorschau"));
    Vorschau->setAlignment(Qt::AlignCenter);
    Vorschau->hide();
    LblVersion = new QLabel(Startseite);
    LblVersion->setObjectName(QStringLiteral("LblVersion"));
    QFont vf(QStringLiteral("Arial"));
    vf.setPixelSize(15);
    vf.setBold(true);
    LblVersion->setFont(vf);
    Seiten->addWidget(Startseite);

    // Group page.
    Gruppenseite = new QWidget;
    Gruppenseite->setObjectName(QStringLiteral("Gruppenseite"));
    KopfLinks = new QLabel(Gruppenseite);
    KopfLinks->setObjectName(QStringLiteral("KopfLinks"));
    KopfRechts = new QLabel(Gruppenseite);
    KopfRechts->setObjectName(QStringLiteral("KopfRechts"));
    for (QLabel* l : {KopfLinks, KopfRechts}) {
        l->setAutoFillBackground(true);
        l->setStyleSheet(UeberschriftStil(13, ""));
    }
    StringGrid1 = new QTableWidget(Gruppenseite);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColumnCount(7);
    StringGrid1->setRowCount(1);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Odd rows in the window colour (two-stage lists shift by their header row); column 4 is
    // left-aligned on the article level; the style draws the selected cell.
    TGridDelegate::Regeln zellen;
    zellen.fensterfarbe = [this](int zeile) {
        const bool ungerade = zeile % 2 == 1;
        return ZweistufenGruppe(GewaehlteGruppe()) ? !ungerade : ungerade;
    };
    zellen.links = [this](const QModelIndex& i) {
        return i.column() == 0 || (i.column() == 4 && Artikelebene());
    };
    zellen.auswahlInTitelfarbe = false;
    zellen.normaleSchrift = true;
    zellen.rand = QMargins(2, 2, 3, 0);
    StringGrid1->setItemDelegate(new TGridDelegate(zellen, StringGrid1));
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    connect(StringGrid1, &QTableWidget::cellClicked, this,
            [this](int zeile, int spalte) { Ausfuehren(this, [&] { StringGrid1Click(zeile, spalte); }); });
    KopfZweistufig = new QFrame(Gruppenseite);
    KopfZweistufig->setObjectName(QStringLiteral("KopfZweistufig"));
    KopfZweistufig->setStyleSheet(QStringLiteral("QFrame { background: black; }"));
    KopfZweistufigText = new QLabel(KopfZweistufig);
    KopfZweistufigText->setStyleSheet(QStringLiteral("QLabel { color: white; font: bold 12px Arial; }"));
    KopfZweistufig->hide();
    Memo1 = new QPlainTextEdit(Gruppenseite);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    QPalette mp = Memo1->palette();
    mp.setColor(QPalette::Base, FensterBlau());
    Memo1->setPalette(mp);
    Memo1->installEventFilter(this);
    ImageKlein = new QLabel(Gruppenseite);
    ImageKlein->setObjectName(QStringLiteral("ImageKlein"));
    ImageKlein->setScaledContents(true);
    KeineDoku1 = new QLabel(Gruppenseite);
    KeineDoku1->setObjectName(QStringLiteral("KeineDoku1"));
    KeineDoku2 = new QLabel(Gruppenseite);
    KeineDoku2->setObjectName(QStringLiteral("KeineDoku2"));
    for (QLabel* l : {KeineDoku1, KeineDoku2}) {
        l->setStyleSheet(QStringLiteral("QLabel { color: rgb(14,34,69); font: bold 13px Arial; }"));
        l->hide();
    }
    Seiten->addWidget(Gruppenseite);

    // Search area: the search page or a docked technical-data window.
    Suchbereich = new QWidget;
    Suchbereich->setObjectName(QStringLiteral("Suchbereich"));
    Seiten->addWidget(Suchbereich);

    RueckBtn = new QPushButton(zentral);
    RueckBtn->setObjectName(QStringLiteral("RueckBtn"));
    RueckBtn->setText(QStringLiteral("◀"));
    RueckBtn->hide();
    connect(RueckBtn, &QPushButton::clicked, this, Aktion(this, &TFrmMenue::RueckBtnClick));

    PanelUnten = new QFrame(zentral);
    PanelUnten->setObjectName(QStringLiteral("PanelUnten"));
    PanelUnten->setAutoFillBackground(true);
    QPalette sp = PanelUnten->palette();
    sp.setColor(QPalette::Window, StreifenBlau());
    PanelUnten->setPalette(sp);
    LblAdresse = new QLabel(PanelUnten);
    LblAdresse->setObjectName(QStringLiteral("LblAdresse"));
    LblMail = new QLabel(PanelUnten);
    LblMail->setObjectName(QStringLiteral("LblMail"));
    for (QLabel* l : {LblAdresse, LblMail}) {
        l->setStyleSheet(QStringLiteral("QLabel { color: white; font: bold 12px Arial; }"));
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    LblAdresse->setText(InstallationsAdresse(QStringLiteral("Adresse")));
    LblMail->setText(InstallationsAdresse(QStringLiteral("Mail")));
    Seiten->setCurrentWidget(Startseite);
}

void TFrmMenue::baumFuellen() {
    TV1->clear();
    std::vector<QTreeWidgetItem*> eltern(3, nullptr);
    for (const BaumKnoten& k : ProduktBaum()) {
        auto* item = k.ebene == 0 ? new QTreeWidgetItem(TV1) : new QTreeWidgetItem(eltern[k.ebene - 1]);
        item->setData(0, kRolleGruppe, k.gruppe);
        item->setData(0, kRolleEbene, k.ebene);
        item->setData(0, kRolleText, QString::fromUtf8(k.caption));
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(k.ebene == 0 ? 13 : k.ebene == 1 ? 11 : 10);
        if (k.ebene == 0) f.setBold(true);
        item->setFont(0, f);
        eltern[k.ebene] = item;
    }
}

void TFrmMenue::retranslateUi() {
    Beenden1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "&Beenden")));
    MenuOptionen->setTitle(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "&Optionen")));
    Druckerauswahl1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "&Druckerauswahl")));
    Einheiten1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Einheiten")));
    MenuSprache->setTitle(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "&Sprache")));
    for (int i = 0; i < 10; ++i) {
        Sprachen[i]->setText(Uebersetzt(SprachMenue()[i].caption));
        Sprachen[i]->setChecked(Sprachen[i]->data().toInt() == Sprachnummer);
    }
    Hilfe1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Hilfe")));
    Hinweis1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Hinweis")));
    NeuInDieserVersion1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Neu in dieser Version")));
    Internet1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Ostrel im Internet")));
    Kontakt1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Kontakt zu Ostrel")));
    Info1->setText(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Info")));
    RueckBtn->setToolTip(Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Zuruck")));
    KeineDoku1->setText(Uebersetzt(
        QT_TRANSLATE_NOOP("TFrmMenue", "Von diesen Produkten sind hier keine weiteren Dokumentationen")));
    KeineDoku2->setText(
        Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "aufgefuhrt. Im Bedarsfall bitten wir um Anfrage.")));
    LblVersion->setText(windowTitle() + QStringLiteral(" ") + ProgrammVersion() + QStringLiteral(" "));
    Image1->setText(QStringLiteral("OSTREL  ·  ") +
                    Uebersetzt(QT_TRANSLATE_NOOP("TFrmMenue", "Auswahlprogramm")) + QStringLiteral("  ") +
                    ProgrammVersion());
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
    RueckBtn->setGeometry(Seiten->x() + Seiten->width() - 30, oben + 24 + 4, 26, 22);
    RueckBtn->raise();

    // Start page.
    Collage->setGeometry((Seiten->width() - 470) / 2, 40, 470, 230);
    Vorschau->setGeometry((Seiten->width() - 457) / 2, 20, 457, 319);
    LblVersion->setGeometry(10, std::max(0, Seiten->height() - 40), Seiten->width() - 20, 30);
    // Group page: header, grid, memo and picture below.
    const int sw = Seiten->width();
    KopfLinks->setGeometry(0, 0, 125, 24);
    KopfRechts->setGeometry(125, 0, std::max(0, sw - 125), 24);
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

void TFrmMenue::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    FarbenAnwenden(this);
    layoutAnpassen();
    if (ersteAnzeige_) {
        ersteAnzeige_ = false;
        TV1->collapseAll();
        delete splash_;
        splash_ = nullptr;
        // First start: no units chosen yet, so the user picks them before anything else.
        if (einheiten_ && einheiten_->KeineEnergieEinheit())
            QMetaObject::invokeMethod(this, Aktion(this, [this] { EinheitenZeigen(); }),
                                      Qt::QueuedConnection);
    }
}

void TFrmMenue::closeEvent(QCloseEvent* e) {
    try {
        SpracheSpeichern();
    } catch (const SelkonError&) {
        // A settings folder that cannot be written keeps the language of this run only.
    }
    QMainWindow::closeEvent(e);
}

void TFrmMenue::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        HilfeZeigen(hilfeKontext_);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void TFrmMenue::EinheitenZeigen() {
    if (!einheiten_) return;
    einheiten_->exec();
}

void TFrmMenue::EinheitenNeu() {
    delete einheiten_;
    einheiten_ = new TFrmEinheiten(this);
}

QTreeWidgetItem* TFrmMenue::wurzelVon(QTreeWidgetItem* item) const {
    while (item && item->parent())
        item = item->parent();
    return item;
}

void TFrmMenue::TV1MouseMove(const QPoint& pos) {
    QTreeWidgetItem* item = TV1->itemAt(pos);
    // Underline the node under the mouse.
    for (QTreeWidgetItemIterator it(TV1); *it; ++it) {
        QFont f = (*it)->font(0);
        if (f.underline() != (*it == item)) {
            f.setUnderline(*it == item);
            (*it)->setFont(0, f);
        }
    }
    if (!item) {
        Collage->show();
        Vorschau->hide();
        letzterHover_ = nullptr;
        bildDatei_.clear();
        return;
    }
    // The node's own picture, the picture of its group in the tables, or its root's picture.
    QString datei;
    QTreeWidgetItem* knoten = item;
    while (knoten) {
        const int g = knoten->data(0, kRolleGruppe).toInt();
        const int ebene = knoten->data(0, kRolleEbene).toInt();
        if (ebene == 0) break;
        const QString eigen = HoverBildDatei(g, ebene);
        datei = BildDatei(eigen);
        if (!datei.isEmpty()) break;
        if (dm_) {
            try {
                TTable& gs = dm_->Oeffnen(dm_->TBGruppenS);
                if (gs.Locate({g})) {
                    datei = BildDatei(gs.AsString(QStringLiteral("GrossesBild")));
                    if (!datei.isEmpty()) break;
                }
            } catch (const SelkonError&) {
            }
        }
        knoten = wurzelVon(knoten);
    }
    if (knoten == letzterHover_) return;
    letzterHover_ = knoten;
    bildDatei_ = datei;
    QPixmap bild;
    if (!datei.isEmpty())
        bild.load(datei);
    else if (knoten)
        bild = wurzelBild(knoten->data(0, kRolleGruppe).toInt());
    if (bild.isNull()) {
        Collage->show();
        Vorschau->hide();
        return;
    }
    const Bildgroesse g = VorschauGroesse(bild.width(), bild.height());
    vorschauBild_ = bild.scaled(g.breite, g.hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Vorschau->setPixmap(vorschauBild_);
    Vorschau->show();
    Collage->hide();
}

bool TFrmMenue::eventFilter(QObject* o, QEvent* e) {
    if (o == TV1->viewport() && e->type() == QEvent::MouseMove) {
        TV1MouseMove(static_cast<QMouseEvent*>(e)->position().toPoint());
    } else if (o == TV1->viewport() && e->type() == QEvent::Leave) {
        TV1MouseMove(QPoint(-1, -1));
    } else if (o == TV1 && e->type() == QEvent::KeyRelease) {
        Ausfuehren(this, [this] { TV1Click(); });
    } else if (o == TV1 && e->type() == QEvent::FocusIn) {
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::TabFocusReason ||
            static_cast<QFocusEvent*>(e)->reason() == Qt::BacktabFocusReason) {
            if (!TV1->currentItem() && TV1->topLevelItemCount() > 1)
                TV1->setCurrentItem(TV1->topLevelItem(1));
            Ausfuehren(this, [this] { TV1Click(); });
        }
    } else if (o == Memo1 && e->type() == QEvent::FocusIn) {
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
    if (!adresse.isEmpty()) QDesktopServices::openUrl(QUrl(adresse));
}

void TFrmMenue::gruppentextZeigen() {
    // The long description in a window of its own; the tree gets the focus back.
    QTreeWidgetItem* item = TV1->currentItem();
    GruppenTexteZeigen(this, item ? item->text(0) : QString(), Memo1->toPlainText(), TV1);
    TV1->setFocus();
}

void TFrmMenue::TV1Click() {
    KopfZweistufig->hide();
    hilfeKontext_ = 8;
    KeineDoku1->hide();
    KeineDoku2->hide();
    const int breiten[] = {125, 65, 65, 65, 65, 65};
    for (int i = 0; i < 6; ++i)
        StringGrid1->setColumnWidth(i, breiten[i]);
    QTreeWidgetItem* item = TV1->currentItem();
    if (!item) return;
    gruppe_ = item->data(0, kRolleGruppe).toInt();
    const int ebene = item->data(0, kRolleEbene).toInt();
    if (!vorschauBild_.isNull() && Vorschau->isVisible())
        ImageKlein->setPixmap(vorschauBild_);
    else
        ImageKlein->clear();

    if (ebene == 0 && item->childCount() == 0 && gruppe_ == -1) {
        RueckBtn->hide();
        suchbereichZeigen();
        return;
    }
    if ((ebene == 0 && gruppe_ != 65) || (ebene == 1 && (gruppe_ == 24 || gruppe_ == 25))) {
        if (!item->isExpanded()) item->setExpanded(true);
        RueckBtn->hide();
        Seiten->setCurrentWidget(Startseite);
        layoutAnpassen();
        return;
    }
    // Group page.
    RueckBtn->hide();
    Seiten->setCurrentWidget(Gruppenseite);
    artikelebene_ = false;
    Memo1->clear();
    Memo1->setToolTip(QString());
    const bool cw = gruppe_ == 65;
    StringGrid1->setVisible(!cw);
    KopfLinks->setVisible(!cw);
    KopfRechts->setVisible(!cw);
    KeineDoku1->setVisible(cw);
    KeineDoku2->setVisible(cw);
    if (cw) {
        QFile f(DateiSuchen(ProgVerz, QStringLiteral("CW") + SprachCode + QStringLiteral(".txt")));
        if (f.open(QIODevice::ReadOnly | QIODevice::Text))
            Memo1->setPlainText(QString::fromUtf8(f.readAll()));
        Memo1->setToolTip(KeineDoku1->text() + QLatin1Char(' ') + KeineDoku2->text());
    }
    const QStringList& t = GruppenseitenTexte();
    KopfLinks->setText(QStringLiteral("   ") + Uebersetzt(t[0].toUtf8().constData()));
    const int kopfIndex = FahrzeugGruppe(gruppe_) ? 8 : OffeneGruppe(gruppe_) ? 5 : 1;
    KopfRechts->setText(QStringLiteral("  ") +
                        HochzahlKorrigieren(Uebersetzt(t[kopfIndex].toUtf8().constData())));
    StringGrid1->setRowCount(1);
    for (int c = 0; c < 7; ++c)
        StringGrid1->setItem(0, c, new QTableWidgetItem);
    if (!dm_) return;
    try {
        if (!cw) {
            TTable& gs = dm_->Oeffnen(dm_->TBGruppenS);
            if (gs.Locate({gruppe_})) {
                const QString feld = QStringLiteral("BeschreibungLang") + SprachCode;
                if (gs.FeldIndex(feld) >= 0 && !gs.AsString(feld).isEmpty())
                    Memo1->setPlainText(MarkupUmwandeln(gs.AsString(feld)));
            }
            gridZeigen(GroessenListe(*dm_, gruppe_));
        }
    } catch (const SelkonError& e) {
        FehlerZeigen(e.message(), this);
    }
    layoutAnpassen();
}

void TFrmMenue::gridZeigen(const GridInhalt& g) {
    zweistufig_ = g.zweistufig;
    StringGrid1->clearContents();
    StringGrid1->setRowCount(std::max<int>(1, static_cast<int>(g.zeilen.size())));
    for (int r = 0; r < static_cast<int>(g.zeilen.size()); ++r)
        for (int c = 0; c < 7; ++c)
            StringGrid1->setItem(r, c, new QTableWidgetItem(g.zeilen[r][c]));
    for (int c = 0; c < 7; ++c)
        StringGrid1->setColumnWidth(c, g.breiten[c]);
    KopfZweistufig->setVisible(g.zweistufig);
    KopfLinks->setFixedWidth(g.breiten[0]);
    // The selection sits in the hidden column so that no visible cell looks chosen.
    StringGrid1->blockSignals(true);
    StringGrid1->setCurrentCell(0, 6);
    StringGrid1->blockSignals(false);
    layoutAnpassen();
}

void TFrmMenue::StringGrid1Click(int zeile, int spalte) {
    RueckBtn->hide();
    auto zelle = [this](int r, int c) {
        const QTableWidgetItem* i = StringGrid1->item(r, c);
        return i ? i->text() : QString();
    };
    const double wert = spalte >= 1 && spalte <= 5 ? ZellenWert(zelle(zeile, spalte)) : 0.0;
    const QString text = zelle(zeile, 0).trimmed();
    if (artikelebene_) {
        if (!text.isEmpty()) ArtikelAnzeigen(text, wert);
        return;
    }
    if (text.isEmpty()) return; // the empty header row of two-stage lists
    if (spalte >= 1 && spalte <= 5 && wert != 0) {
        ArtikelAnzeigen(text, wert);
        return;
    }
    // The articles of the size.
    RueckBtn->show();
    const QStringList& t = GruppenseitenTexte();
    if (FahrzeugGruppe(gruppe_))
        KopfRechts->setText(QStringLiteral("  ") +
                            HochzahlKorrigieren(Uebersetzt(t[8].toUtf8().constData())) +
                            QString(11, QLatin1Char(' ')) + Uebersetzt(t[4].toUtf8().constData()));
    else if (OffeneGruppe(gruppe_))
        KopfRechts->setText(HochzahlKorrigieren(Uebersetzt(t[5].toUtf8().constData())) +
                            QStringLiteral("   ") + Uebersetzt(t[4].toUtf8().constData()));
    else
        KopfRechts->setText(Uebersetzt(t[2].toUtf8().constData()) + QLatin1Char(' ') +
                            Uebersetzt(t[3].toUtf8().constData()) + QStringLiteral("   ") +
                            Uebersetzt(t[4].toUtf8().constData()));
    try {
        gridZeigen(ArtikelListe(*dm_, gruppe_, text));
    } catch (const SelkonError& e) {
        FehlerZeigen(e.message(), this);
    }
    artikelebene_ = true;
}

void TFrmMenue::RueckBtnClick() {
    RueckBtn->hide();
    TV1Click();
}

void TFrmMenue::ArtikelAnzeigen(const QString& text, double wert) {
    if (!dm_) return;
    try {
        letzteArtikel_ = ArtikelSuchen(*dm_, gruppe_, text, wert, artikelebene_);
    } catch (const SelkonError& e) {
        FehlerZeigen(e.message(), this);
        return;
    }
    if (letzteArtikel_.empty()) {
        QMessageBox::information(
            this, windowTitle(),
            Uebersetzt(
                QT_TRANSLATE_NOOP("TFrmMenue", "Leider sind zu diesem Artikel keine Daten vorhanden !!!")));
        return;
    }
    if (TechnikFensterOeffnen) TechnikFensterOeffnen(letzteArtikel_);
}

void TFrmMenue::suchbereichZeigen() {
    QTreeWidgetItem* item = TV1->currentItem();
    if (item) item->setExpanded(!item->isExpanded());
    Seiten->setCurrentWidget(Suchbereich);
    MenuSprache->setEnabled(false);
    layoutAnpassen();
}

void TFrmMenue::SuchbereichVerlassen() {
    MenuSprache->setEnabled(true);
    Seiten->setCurrentWidget(gruppe_ >= 0 ? Gruppenseite : Startseite);
    layoutAnpassen();
}

void TFrmMenue::SpracheClick(int nummer) {
    SpracheSetzen(nummer);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EinheitenNeu();
    QTreeWidgetItem* item = TV1->currentItem();
    if (item && item->data(0, kRolleGruppe).toInt() != -1) TV1Click();
    retranslateUi();
}
