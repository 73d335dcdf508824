// The product browser of the main window: the tree, the hover pictures, the group page with its size
// and article grids, and the hand-over of the chosen articles.
#include "Start.h"
#include "StartIntern.h"

#include "BildLesen.h"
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

// Builds the central widget and its parts. TV1 and the pages in Seiten work as a pair: TV1Click
// reads the current tree node and picks the page, StringGrid1Click goes on from sizes to articles,
// and ArtikelAnzeigen hands the articles found to TechnikFensterOeffnen. The shared state is
// gruppe_ and artikelebene_, which the click handlers set and the grid's delegate reads.
void TFrmMenue::browserAnlegen() {
    auto* zentral = new QWidget(this);
    zentral->setObjectName(QStringLiteral("Zentral"));
    setCentralWidget(zentral);
    // In this order, which is the order the parts lie over each other.
    anlegenKopf(zentral);
    anlegenBaum(zentral);
    // Seiten has to exist before the two page builders run, because each ends by adding its page
    // to it.
    Seiten = new QStackedWidget(zentral);
    Seiten->setObjectName(QStringLiteral("Seiten"));
    anlegenStartseite();
    anlegenGruppenseite();
    // Search area: the search page or a docked technical-data window.
    Suchbereich = new QWidget;
    Suchbereich->setObjectName(QStringLiteral("Suchbereich"));
    Seiten->addWidget(Suchbereich);
    anlegenLeiste(zentral);
    Seiten->setCurrentWidget(Startseite);
}

// The header picture across the top.
void TFrmMenue::anlegenKopf(QWidget* zentral) {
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
}

// The product tree on the left.
void TFrmMenue::anlegenBaum(QWidget* zentral) {
    TV1 = new QTreeWidget(zentral);
    TV1->setObjectName(QStringLiteral("TV1"));
    TV1->setHeaderHidden(true);
    // Without tracking, Qt reports mouse moves only while a button is held, and the hover pictures
    // would not follow the pointer.
    TV1->setMouseTracking(true);
    // Both objects need the filter: an item view gets its mouse events on the viewport, its key
    // and focus events on the view itself. TV1MouseMove therefore expects viewport coordinates.
    TV1->viewport()->installEventFilter(this);
    TV1->installEventFilter(this);
    QPalette tp = TV1->palette();
    tp.setColor(QPalette::Base, FensterBlau());
    TV1->setPalette(tp);
    baumFuellen();
    connect(TV1, &QTreeWidget::itemClicked, this, Aktion(this, [this] { TV1Click(); }));
}

// The start page: the collage or the hover picture, and the version.
void TFrmMenue::anlegenStartseite() {
    // Created without a parent; addWidget at the end makes Seiten its owner. Gruppenseite and
    // Suchbereich are handled the same way.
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
        // Each root picture of 457 x 319 is drawn at about a third of its size, 152 x 106. The
        // columns are 158 apart, which leaves gaps of 6, and the lower row starts half a step in,
        // at 79. The last column ends at 316 + 152 = 468 and the lower row at 115 + 106 = 221, so
        // both fit the 470 x 230 pixmap. A change of one number needs the others checked.
        const QPoint orte[] = {{0, 0}, {158, 0}, {316, 0}, {79, 115}, {237, 115}};
        for (int i = 0; i < 5; ++i)
            g.drawPixmap(QRect(orte[i], QSize(152, 106)), wurzelBild(gruppen[i]));
        Collage->setPixmap(c);
    }
    Vorschau = new QLabel(Startseite);
    Vorschau->setObjectName(QStringLiteral("Vorschau"));
    Vorschau->setAlignment(Qt::AlignCenter);
    // Collage and Vorschau take turns: TV1MouseMove shows one whenever it hides the other.
    Vorschau->hide();
    LblVersion = new QLabel(Startseite);
    LblVersion->setObjectName(QStringLiteral("LblVersion"));
    QFont vf(QStringLiteral("Arial"));
    vf.setPixelSize(15);
    vf.setBold(true);
    LblVersion->setFont(vf);
    Seiten->addWidget(Startseite);
}

// The group page: headers, the size and article grid, the description and the group's picture.
void TFrmMenue::anlegenGruppenseite() {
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
    // Column 0 holds the text that a click passes on, columns 1 to 5 the numbers that
    // StringGrid1Click reads as a value, and column 6 takes the selection in gridZeigen. The loops
    // over the columns and GridInhalt rely on this count.
    StringGrid1->setColumnCount(7);
    StringGrid1->setRowCount(1);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Odd rows in the window colour (two-stage lists shift by their header row); column 4 is
    // left-aligned on the article level.
    TGridDelegate::Regeln zellen;
    // Row 1 gives true in an ordinary list and false in a two-stage one, where row 0 is the
    // header, so the first data row looks alike in both. The rules ask for group and level when
    // they are called, so one delegate serves all lists.
    zellen.fensterfarbe = [this](int zeile) {
        const bool ungerade = zeile % 2 == 1;
        return ZweistufenGruppe(GewaehlteGruppe()) ? !ungerade : ungerade;
    };
    zellen.links = [this](const QModelIndex& i) {
        return i.column() == 0 || (i.column() == 4 && Artikelebene());
    };
    // A selected cell keeps its alignment and takes the program's selection colour.
    zellen.auswahlInTitelfarbe = true;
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
    // The picture is stretched to the label, so it keeps its proportions only if the label's
    // geometry has them.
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
}

// The back button over the pages and the address strip at the bottom.
void TFrmMenue::anlegenLeiste(QWidget* zentral) {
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
        // QLabel has no clicked signal, so the mouse events of both labels reach the window
        // through its event filter.
        l->installEventFilter(this);
    }
    LblAdresse->setText(InstallationsAdresse(QStringLiteral("Adresse")));
    LblMail->setText(InstallationsAdresse(QStringLiteral("Mail")));
}

// Turns the flat list of ProduktBaum into a tree. eltern remembers the latest node of each level,
// so a parent must come before its children and levels must stay within 0 to 2. With levels 0, 1,
// 2, 2, 1 both level 2 nodes hang under the first level 1 node, and the last entry goes back under
// the root.
void TFrmMenue::baumFuellen() {
    TV1->clear();
    std::vector<QTreeWidgetItem*> eltern(3, nullptr);
    for (const BaumKnoten& k : ProduktBaum()) {
        auto* item = k.ebene == 0 ? new QTreeWidgetItem(TV1) : new QTreeWidgetItem(eltern[k.ebene - 1]);
        item->setData(0, kRolleGruppe, k.gruppe);
        item->setData(0, kRolleEbene, k.ebene);
        item->setData(0, kRolleText, QString::fromUtf8(k.caption));
        // Point sizes, so that the leaves stay readable and easy to hit on any screen.
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(k.ebene == 0 ? 13 : k.ebene == 1 ? 11 : 10);
        if (k.ebene == 0) f.setBold(true);
        item->setFont(0, f);
        eltern[k.ebene] = item;
    }
}

// A root node returns itself, and null returns null.
QTreeWidgetItem* TFrmMenue::wurzelVon(QTreeWidgetItem* item) const {
    while (item && item->parent())
        item = item->parent();
    return item;
}

// Underlines the node under the pointer and swaps the collage for that node's picture. The preview
// depends on the node that supplies the picture, which need not be the node under the pointer.
void TFrmMenue::TV1MouseMove(const QPoint& pos) {
    QTreeWidgetItem* item = TV1->itemAt(pos);
    // Underline the node under the mouse.
    for (QTreeWidgetItemIterator it(TV1); *it; ++it) {
        QFont f = (*it)->font(0);
        // The font is set only where the underline really changes, so a mouse move does not
        // trigger an update for every node of the tree.
        if (f.underline() != (*it == item)) {
            f.setUnderline(*it == item);
            (*it)->setFont(0, f);
        }
    }
    if (!item) {
        Collage->show();
        Vorschau->hide();
        // Forgetting the node here lets the preview come back when the pointer returns to the same
        // node; otherwise the comparison below would return early with the collage still showing.
        letzterHover_ = nullptr;
        return;
    }
    QString datei;
    QTreeWidgetItem* knoten = bildKnoten(item, &datei);
    // Neighbouring leaves that both fall back to their root's picture give the same node here, so
    // moving between them neither loads nor scales anything again.
    if (knoten == letzterHover_) return;
    letzterHover_ = knoten;
    const QPixmap bild = knotenBild(item);
    if (bild.isNull()) {
        Collage->show();
        Vorschau->hide();
        return;
    }
    // The target size is worked out from the picture's own width and height, so the scaling takes
    // both numbers as they are and ignores the aspect ratio.
    const Bildgroesse g = VorschauGroesse(bild.width(), bild.height());
    vorschauBild_ = bild.scaled(g.breite, g.hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Vorschau->setPixmap(vorschauBild_);
    Vorschau->show();
    Collage->hide();
}

// Takes at most two rounds: first the node itself, then its root, where the loop ends with an
// empty file name. The jump goes straight to the root, so a level 2 leaf without a picture does
// not try its level 1 parent. For a null item the result is null and the file name is empty.
// bildDatei must point to a string.
QTreeWidgetItem* TFrmMenue::bildKnoten(QTreeWidgetItem* item, QString* bildDatei) const {
    // The node's own picture, the picture of its group in the tables, or its root's picture.
    QString datei;
    QTreeWidgetItem* knoten = item;
    while (knoten) {
        const int g = knoten->data(0, kRolleGruppe).toInt();
        const int ebene = knoten->data(0, kRolleEbene).toInt();
        if (ebene == 0) break;
        datei = BildDatei(HoverBildDatei(g, ebene));
        if (!datei.isEmpty()) break;
        if (dm_) {
            // An unreadable table is no reason to interrupt a hover with a message: the error is
            // dropped, datei stays empty and the search goes on to the root.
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
    *bildDatei = datei;
    return knoten;
}

// Loads the file that bildKnoten names, or draws the root's picture when there is none. The result
// is a null pixmap when item is null, and callers check for that.
QPixmap TFrmMenue::knotenBild(QTreeWidgetItem* item) const {
    QString datei;
    QTreeWidgetItem* knoten = bildKnoten(item, &datei);
    QPixmap bild;
    if (!datei.isEmpty()) {
        QString fehler;
        bild = QPixmap::fromImage(BildLesen(datei, &fehler));
        if (!fehler.isEmpty()) {
            // A damaged picture counts as missing: the family's own picture stands for it.
            qWarning("%s", qUtf8Printable(fehler));
            if (QTreeWidgetItem* wurzel = wurzelVon(knoten))
                bild = wurzelBild(wurzel->data(0, kRolleGruppe).toInt());
        }
    } else if (knoten) {
        // An empty file name comes only with a root node, so the group read here is one that
        // wurzelBild draws.
        bild = wurzelBild(knoten->data(0, kRolleGruppe).toInt());
    }
    return bild;
}

void TFrmMenue::gruppentextZeigen() {
    // The long description in a window of its own; the tree gets the focus back.
    QTreeWidgetItem* item = TV1->currentItem();
    GruppenTexteZeigen(this, item ? item->text(0) : QString(), Memo1->toPlainText(), TV1);
    TV1->setFocus();
}

// Works from the tree's current node and not from a clicked one, so keys and the back button can
// use it too. There are three outcomes: the childless root with group -1 opens the search area,
// the other roots except 65 and the level 1 groups 24 and 25 open the start page, and the
// remaining nodes open the group page.
void TFrmMenue::TV1Click() {
    KopfZweistufig->hide();
    hilfeKontext_ = 8;
    KeineDoku1->hide();
    KeineDoku2->hide();
    // Starting widths for the first six columns, 450 pixels together. gridZeigen replaces them
    // with the list's own widths once a list has been read.
    const int breiten[] = {125, 65, 65, 65, 65, 65};
    for (int i = 0; i < 6; ++i)
        StringGrid1->setColumnWidth(i, breiten[i]);
    QTreeWidgetItem* item = TV1->currentItem();
    if (!item) return;
    // Set before any of the branches below, because SuchbereichVerlassen later chooses the page to
    // return to by this value.
    gruppe_ = item->data(0, kRolleGruppe).toInt();
    const int ebene = item->data(0, kRolleEbene).toInt();
    // The group's own picture, whichever way the user came to the group.
    const QPixmap bild = knotenBild(item);
    if (bild.isNull())
        ImageKlein->clear();
    else
        ImageKlein->setPixmap(bild);

    if (ebene == 0 && item->childCount() == 0 && gruppe_ == -1) {
        RueckBtn->hide();
        suchbereichZeigen();
        return;
    }
    // Such a node only leads on to its children. It is opened if closed, but a further call does
    // not close it again.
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
    // Has to be reset before the new list appears: StringGrid1Click and the alignment of column 4
    // go by it. This also makes the way back from the articles work, since RueckBtnClick simply
    // runs this method again.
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
        // Group 65 has a text file per language in place of a grid. If the file cannot be opened,
        // Memo1 stays empty, as it was cleared above.
        QFile f(DateiSuchen(ProgVerz, QStringLiteral("CW") + SprachCode + QStringLiteral(".txt")));
        if (f.open(QIODevice::ReadOnly | QIODevice::Text))
            Memo1->setPlainText(QString::fromUtf8(f.readAll()));
        Memo1->setToolTip(KeineDoku1->text() + QLatin1Char(' ') + KeineDoku2->text());
    }
    const QStringList& t = GruppenseitenTexte();
    KopfLinks->setText(QStringLiteral("   ") + Uebersetzt(t[0].toUtf8().constData()));
    // The vehicle test comes first, so a group that met both tests would get heading 8.
    // StringGrid1Click tests in the same order, which keeps the headings of both levels in step.
    const int kopfIndex = FahrzeugGruppe(gruppe_) ? 8 : OffeneGruppe(gruppe_) ? 5 : 1;
    KopfRechts->setText(QStringLiteral("  ") +
                        HochzahlKorrigieren(Uebersetzt(t[kopfIndex].toUtf8().constData()), SprachCode));
    // Leaves one blank row, so that the previous group's list does not stay visible when there is
    // no data module or reading fails.
    StringGrid1->setRowCount(1);
    for (int c = 0; c < 7; ++c)
        StringGrid1->setItem(0, c, new QTableWidgetItem);
    if (!dm_) return;
    try {
        if (!cw) {
            TTable& gs = dm_->Oeffnen(dm_->TBGruppenS);
            // The record is looked up afresh: knotenBild may have left the table elsewhere, or not
            // used it at all if a picture file was found first.
            if (gs.Locate({gruppe_})) {
                const QString feld = QStringLiteral("BeschreibungLang") + SprachCode;
                // The description has one column per language. If the column is missing or its
                // text empty, Memo1 stays empty and no other language is put in its place.
                if (gs.FeldIndex(feld) >= 0 && !gs.AsString(feld).isEmpty())
                    Memo1->setPlainText(MarkupUmwandeln(gs.AsString(feld), SprachCode));
            }
            gridZeigen(GroessenListe(*dm_, gruppe_));
        }
    } catch (const SelkonError& e) {
        FehlerZeigen(e.message(), this);
    }
    // gridZeigen has already adjusted the layout for a list, but group 65 and a failed read do not
    // get that far.
    layoutAnpassen();
}

// Puts a size or article list into the grid. Each row and breiten must supply seven entries,
// because the loops read indexes 0 to 6 unchecked.
void TFrmMenue::gridZeigen(const GridInhalt& g) {
    zweistufig_ = g.zweistufig;
    StringGrid1->clearContents();
    // An empty list still gets one row, so that cell (0, 6) exists for the selection below. That
    // row has no items; StringGrid1Click reads a missing item as empty text and does nothing.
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
    // Signals must be on again afterwards, since cellClicked comes from this same widget and
    // clicks would go unheard.
    StringGrid1->blockSignals(false);
    layoutAnpassen();
}

// What a click does depends on the level. Among articles, any row with text opens its data. Among
// sizes, a non-zero number in columns 1 to 5 opens the matching articles at once, while any other
// cell of the row lists the articles of that size.
void TFrmMenue::StringGrid1Click(int zeile, int spalte) {
    RueckBtn->hide();
    auto zelle = [this](int r, int c) {
        const QTableWidgetItem* i = StringGrid1->item(r, c);
        return i ? i->text() : QString();
    };
    // Columns 0 and 6 count as 0, which stands for no value chosen. A click on the size name in
    // column 0 therefore leads to the article list.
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
    // Vehicle and open groups keep their size heading, 8 or 5, and gain text 4. Other groups
    // change from text 1 to texts 2, 3 and 4.
    if (FahrzeugGruppe(gruppe_))
        KopfRechts->setText(QStringLiteral("  ") +
                            HochzahlKorrigieren(Uebersetzt(t[8].toUtf8().constData()), SprachCode) +
                            QString(11, QLatin1Char(' ')) + Uebersetzt(t[4].toUtf8().constData()));
    else if (OffeneGruppe(gruppe_))
        KopfRechts->setText(HochzahlKorrigieren(Uebersetzt(t[5].toUtf8().constData()), SprachCode) +
                            QStringLiteral("   ") + Uebersetzt(t[4].toUtf8().constData()));
    else
        KopfRechts->setText(Uebersetzt(t[2].toUtf8().constData()) + QLatin1Char(' ') +
                            Uebersetzt(t[3].toUtf8().constData()) + QStringLiteral("   ") +
                            Uebersetzt(t[4].toUtf8().constData()));
    try {
        // Without a data module TV1Click leaves the row blank, and blank text has already returned
        // above, so dm_ is used here only for a filled row.
        gridZeigen(ArtikelListe(*dm_, gruppe_, text));
    } catch (const SelkonError& e) {
        FehlerZeigen(e.message(), this);
    }
    artikelebene_ = true;
}

// The tree's current node has not changed, so TV1Click reads the size list of the same group again
// and returns to the size level.
void TFrmMenue::RueckBtnClick() {
    RueckBtn->hide();
    TV1Click();
}

// artikelebene_ goes along with the search because text is a size on one level and an article on
// the other. A failed search leaves letzteArtikel_ with its earlier content, as the assignment is
// not reached.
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
    // Checked before the page changes: without a receiver the user stays on the group page and
    // does not face an empty search area.
    if (!TechnikFensterOeffnen) return;
    // The search area takes the window, with the technical-data window docked in it.
    suchbereichOeffnen();
    TechnikFensterOeffnen(letzteArtikel_);
}

// The way in from the tree, which also toggles the current node. ArtikelAnzeigen calls
// suchbereichOeffnen directly, so the tree stays as it is when articles are opened from the grid.
void TFrmMenue::suchbereichZeigen() {
    QTreeWidgetItem* item = TV1->currentItem();
    if (item) item->setExpanded(!item->isExpanded());
    suchbereichOeffnen();
}

void TFrmMenue::suchbereichOeffnen() {
    Seiten->setCurrentWidget(Suchbereich);
    // The language cannot be switched from the menu while the search area is in use;
    // SuchbereichVerlassen enables the menu again.
    MenuSprache->setEnabled(false);
    layoutAnpassen();
}

void TFrmMenue::SuchbereichVerlassen() {
    MenuSprache->setEnabled(true);
    // Group -1 is the initial value and also that of the search node, so both lead to the start
    // page. After articles were opened from a grid, gruppe_ is still that group, and its page
    // returns with the list it had.
    Seiten->setCurrentWidget(gruppe_ >= 0 ? Gruppenseite : Startseite);
    layoutAnpassen();
}
