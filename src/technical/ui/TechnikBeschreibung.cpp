// The descriptive pages of the technical-data window.
#include "TechnikBeschreibung.h"

#include "Ausschreibung.h"
#include "DM.h"
#include "Defs.h"
#include "Fehler.h"
#include "GridDelegate.h"
#include "OForm.h"
#include "Technik.h"
#include "TechnikSeiten.h"
#include "ZertHinw.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// This height is used both as the row size and in the height calculation of Zeilen. If the two
// differed, the grid would cut off its last rows or leave a gap, because it has no scroll bars.
constexpr int kZeilenHoehe = 19;

// A string grid of the pages: rows 19 pixels high, no headers, no selection, as high as its rows
// (computed, so a layout can never keep it from showing them all), and its visible columns sharing
// the width by a rule of the page.
class TSeitenRaster : public QTableWidget {
public:
    TSeitenRaster(int spalten, std::function<void(QTableWidget*)> breiten, QWidget* parent)
        : QTableWidget(0, spalten, parent), breiten_(std::move(breiten)) {
        horizontalHeader()->hide();
        verticalHeader()->hide();
        // The minimum is lowered before the default size is set, so that a larger minimum from the
        // style does not stand against rows of 19 pixels.
        verticalHeader()->setMinimumSectionSize(kZeilenHoehe);
        verticalHeader()->setDefaultSectionSize(kZeilenHoehe);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setFocusPolicy(Qt::NoFocus);
        setShowGrid(true);
        setWordWrap(false);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Replaces the whole content of the grid. fett is asked by column, so a column is bold in
    // every row or in none. Call it again whenever the number of rows changes, because the fixed
    // height is computed only here.
    void Zeilen(const std::vector<QStringList>& zeilen, const std::function<bool(int spalte)>& fett) {
        setRowCount(static_cast<int>(zeilen.size()));
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < columnCount(); ++c) {
                // value(c) gives an empty string when a row has fewer entries than the grid has
                // columns, so short rows become blank cells instead of an access past the end.
                auto* item = new QTableWidgetItem(zeilen[static_cast<std::size_t>(r)].value(c));
                if (fett(c)) {
                    QFont schrift = font();
                    schrift.setBold(true);
                    item->setFont(schrift);
                }
                // The table takes ownership of the item and deletes the one that was in the cell
                // before, so refilling does not pile up items.
                setItem(r, c, item);
            }
        // Three rows with a frame of 1 pixel give 3 * 19 + 2 = 59 pixels. The surrounding scroll
        // area does the scrolling, not the grid.
        setFixedHeight(rowCount() * kZeilenHoehe + 2 * frameWidth());
        breiten_(this);
    }

protected:
    // The column rule depends on the current width, so it must run again on every resize. It
    // changes only the columns and not the size of the widget, so it does not trigger itself.
    void resizeEvent(QResizeEvent* e) override {
        QTableWidget::resizeEvent(e);
        breiten_(this);
    }

private:
    std::function<void(QTableWidget*)> breiten_;
};

// The grid delegate with the cell's own font (the bold column).
class TSeitenDelegate : public TGridDelegate {
public:
    using TGridDelegate::TGridDelegate;
    // The option is const, so a copy carries the changed font to the base class. Cells without a
    // font of their own, which are the ones Zeilen did not make bold, keep the font of the view.
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override {
        QStyleOptionViewItem o(opt);
        if (const QVariant schrift = idx.data(Qt::FontRole); schrift.isValid())
            o.font = schrift.value<QFont>();
        TGridDelegate::paint(p, o, idx);
    }
};

// Builds a frameless scroll area whose inner widget follows its width. The caller fills the page
// through the layout returned in inhalt and still has to place the returned box on the page, which
// Fuellen does. The inner widget is named after the box, for example "ScrollBox4Inhalt".
QScrollArea* Rollbereich(QWidget* seite, const char* name, QVBoxLayout** inhalt) {
    auto* box = Benannt(new QScrollArea(seite), name);
    box->setWidgetResizable(true);
    box->setFrameShape(QFrame::NoFrame);
    auto* innen = new QWidget(box);
    innen->setObjectName(QLatin1String(name) + QStringLiteral("Inhalt"));
    auto* l = new QVBoxLayout(innen);
    l->setContentsMargins(4, 4, 4, 4);
    l->setSpacing(0);
    // The layout is already installed at this point. QScrollArea needs that order, otherwise the
    // inner widget may stay without a usable size.
    box->setWidget(innen);
    *inhalt = l;
    return box;
}

// Creates the layout of the page, so the page must not have one yet: a widget accepts only one
// layout.
void Fuellen(QWidget* seite, QWidget* inhalt) {
    auto* l = new QVBoxLayout(seite);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(inhalt);
}

// The translation tools cannot see a text that arrives in a variable. A literal passed here
// therefore has to be marked with QT_TRANSLATE_NOOP somewhere under the same context,
// "TFrmTechnik".
QString Uebersetzt(const char* deutsch) {
    return QCoreApplication::translate("TFrmTechnik", deutsch);
}

// Both words are stored untranslated and looked up at the moment of use, so a language change also
// reaches the suggested file names.
const char* const kFoto = QT_TRANSLATE_NOOP("TFrmTechnik", "Photo");
const char* const kMass = QT_TRANSLATE_NOOP("TFrmTechnik", "Mass");

} // namespace

void BeschreibungsSeitenAnlegen(TFrmTechnik* fenster) {
    // The pointer is not kept because the window is the QObject parent and deletes the pages
    // object together with itself.
    new TBeschreibungsSeiten(fenster);
}

// Builds all pages first, then sets their captions, then registers the hooks. The hooks write into
// controls such as StringGrid1 and Image1, so these must exist before the window can call any of
// them.
TBeschreibungsSeiten::TBeschreibungsSeiten(TFrmTechnik* fenster) : QObject(fenster), f_(fenster) {
    setObjectName(QStringLiteral("BeschreibungsSeiten"));
    Oeffner = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

    PopupMenu1 = new QMenu(f_);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* speichern =
        PopupMenu1->addAction(Uebersetzt(QT_TRANSLATE_NOOP("TFrmTechnik", "Bild speichern")));
    speichern->setObjectName(QStringLiteral("Bildspeichern1"));
    connect(speichern, &QAction::triggered, f_, Aktion(f_, [this] { Bildspeichern1Click(); }));

    anlegenTechnDaten();
    anlegenTexte("TabSheet6", ScrollBox1, "ScrollBox1", lieferListe_);
    anlegenTexte("TabSheet5", ScrollBox2, "ScrollBox2", zubehoerListe_);
    anlegenMasse();
    anlegenFoto();
    anlegenAusschreibung();
    anlegenZertifikate();
    // Must come after the page builders, since these are what hand their captions to texte_. The
    // language hook below repeats the call.
    texte_.Uebersetzen();

    auto& h = f_->Haken;
    // The keys are the object names of the pages. The same names serve as page marks and as
    // visibility entries in the state of the window, so a renamed page has to change in all these
    // places.
    h.SeiteFuellen[QStringLiteral("TabSheet2")] = [this] { TechnDatenHolen(); };
    h.SeiteFuellen[QStringLiteral("TabSheet6")] = [this] { LieferumfangHolen(); };
    h.SeiteFuellen[QStringLiteral("TabSheet5")] = [this] { ZubehoerHolen(); };
    h.SeiteFuellen[QStringLiteral("TabSheet4")] = [this] { MasseHolen(); };
    h.SeiteFuellen[QStringLiteral("TabSheet1")] = [this] { BildHolen(); };
    h.SeiteFuellen[QStringLiteral("TabSheet8")] = [this] { AusschreibungHolen(); };
    h.MasseHolen = [this] { MasseHolen(); };
    h.BildHolen = [this] { BildHolen(); };
    h.ZertLogosAnzeigen = [this] { ZertLogosAnzeigen(); };
    // Only captions are renewed here. The data on the pages stays in the language of its last fill
    // until a page is filled again. The menu entry is not held by texte_, so it is translated
    // separately.
    h.Sprachwechsel.push_back([this] {
        texte_.Uebersetzen();
        PopupMenu1->actions().value(0)->setText(Uebersetzt("Bild speichern"));
    });
}

void TBeschreibungsSeiten::anlegenTechnDaten() {
    QWidget* seite = f_->Seite("TabSheet2");
    QVBoxLayout* l = nullptr;
    ScrollBox4 = Rollbereich(seite, "ScrollBox4", &l);
    Fuellen(seite, ScrollBox4);
    // Two equal visible columns and a third of width 0, which holds data but is never seen. A grid
    // 405 pixels wide gives (405 - 5) / 2 = 200 for each visible column.
    auto* grid = new TSeitenRaster(
        3,
        [](QTableWidget* g) {
            const int w = (g->width() - 5) / 2;
            g->setColumnWidth(0, w);
            g->setColumnWidth(1, w);
            g->setColumnWidth(2, 0);
        },
        ScrollBox4->widget());
    StringGrid1 = Benannt<QTableWidget>(grid, "StringGrid1");
    TGridDelegate::Regeln r;
    r.links = [](const QModelIndex& i) { return i.column() != 0; };
    r.auswahlInTitelfarbe = false;
    StringGrid1->setItemDelegate(new TSeitenDelegate(r, StringGrid1));
    l->addWidget(StringGrid1);
    // The stretch sits above the remarks, so on a page with room to spare the footnotes move to
    // the bottom instead of following the grid directly.
    l->addStretch(1);
    Panel4 = Benannt(new QWidget(ScrollBox4->widget()), "Panel4");
    auto* pl = new QHBoxLayout(Panel4);
    pl->setContentsMargins(0, 6, 0, 2);
    auto* label42 = Benannt(new QLabel(Panel4), "Label42");
    texte_.Text(label42, QT_TRANSLATE_NOOP("TFrmTechnik", "Bemerkungen:"));
    TagSetzen(label42, FarbeEigen);
    QFont fett = label42->font();
    fett.setBold(true);
    label42->setFont(fett);
    pl->addWidget(label42);
    // Stays hidden until TechnDatenHolen finds footnotes for the article, so the heading does not
    // stand above nothing.
    Panel4->hide();
    l->addWidget(Panel4);
    auto* noten = new QWidget(ScrollBox4->widget());
    fussnotenListe_ = new QVBoxLayout(noten);
    fussnotenListe_->setContentsMargins(0, 0, 0, 0);
    fussnotenListe_->setSpacing(0);
    l->addWidget(noten);
}

// Builds one of the two pages that consist only of memos. box and liste are references to members,
// and the caller's members are set here. The memos get a container of their own, in which
// memosSetzen can look for the old ones.
void TBeschreibungsSeiten::anlegenTexte(const char* seite, QScrollArea*& box, const char* boxName,
                                        QVBoxLayout*& liste) {
    QWidget* s = f_->Seite(seite);
    QVBoxLayout* l = nullptr;
    box = Rollbereich(s, boxName, &l);
    Fuellen(s, box);
    auto* memos = new QWidget(box->widget());
    liste = new QVBoxLayout(memos);
    liste->setContentsMargins(0, 0, 21, 0); // the memos leave room for the scroll bar
    liste->setSpacing(0);
    l->addWidget(memos);
    l->addStretch(1);
}

void TBeschreibungsSeiten::anlegenMasse() {
    QWidget* seite = f_->Seite("TabSheet4");
    QVBoxLayout* l = nullptr;
    ScrollBox3 = Rollbereich(seite, "ScrollBox3", &l);
    Fuellen(seite, ScrollBox3);
    QWidget* innen = ScrollBox3->widget();
    Image1 = Benannt(new QLabel(innen), "Image1");
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a position relative to the label, while popup expects screen coordinates,
    // hence mapToGlobal.
    connect(Image1, &QWidget::customContextMenuRequested, f_,
            [this](const QPoint& p) { PopupMenu1->popup(Image1->mapToGlobal(p)); });
    l->addWidget(Image1);
    auto* panel1 = Benannt(new TPanel(innen), "Panel1");
    auto* pl = new QHBoxLayout(panel1);
    pl->setContentsMargins(4, 2, 4, 2);
    auto* label15 = Benannt(new QLabel(panel1), "Label15");
    texte_.Text(label15, QT_TRANSLATE_NOOP("TFrmTechnik", "Maße und Anschlüsse"));
    label15->setStyleSheet(UeberschriftStil(0, "padding: 0px;"));
    TagSetzen(label15, FarbeEigen);
    pl->addWidget(label15);
    l->addSpacing(6);
    l->addWidget(panel1);
    // A fixed first column of 97 pixels, two equal columns and a hidden fourth. A width of 507
    // gives (507 - 97 - 10) / 2 = 200 for each of the two.
    auto* grid = new TSeitenRaster(
        4,
        [](QTableWidget* g) {
            g->setColumnWidth(0, 97);
            const int w = (g->width() - 97 - 10) / 2;
            g->setColumnWidth(1, w);
            g->setColumnWidth(2, w);
            g->setColumnWidth(3, 0);
        },
        innen);
    StringGrid2 = Benannt<QTableWidget>(grid, "StringGrid2");
    TGridDelegate::Regeln r;
    r.links = [](const QModelIndex&) { return true; };
    r.auswahlInTitelfarbe = false;
    r.rand = QMargins(0, 2, 0, 0);
    StringGrid2->setItemDelegate(new TSeitenDelegate(r, StringGrid2));
    l->addWidget(StringGrid2);
    auto* panel2 = Benannt(new QWidget(innen), "Panel2");
    auto* p2 = new QHBoxLayout(panel2);
    p2->setContentsMargins(0, 2, 0, 2);
    lblAnschlFuss = Benannt(new QLabel(panel2), "lblAnschlFuss");
    p2->addWidget(lblAnschlFuss);
    l->addWidget(panel2);
    l->addStretch(1);
}

void TBeschreibungsSeiten::anlegenFoto() {
    QWidget* seite = f_->Seite("TabSheet1");
    auto* l = new QVBoxLayout(seite);
    l->setContentsMargins(8, 8, 8, 8);
    Image2 = Benannt(new QLabel(seite), "Image2");
    // The photo is stretched to the size of the label, which BildHolen sets through FotoGroesse.
    // Image1 works the other way round: there the label takes the size of the picture.
    Image2->setScaledContents(true);
    Image2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image2, &QWidget::customContextMenuRequested, f_,
            [this](const QPoint& p) { PopupMenu1->popup(Image2->mapToGlobal(p)); });
    l->addWidget(Image2);
    Label51 = Benannt(new QLabel(seite), "Label51");
    texte_.Text(Label51, QT_TRANSLATE_NOOP("TFrmTechnik", "Abbildung ähnlich"));
    l->addWidget(Label51);
    // Captions the suggested file names of "Bild speichern" take.
    for (auto [name, text] : {std::pair{"Label16", kFoto}, std::pair{"Label24", kMass}}) {
        auto* label = Benannt(new QLabel(seite), name);
        texte_.Text(label, text);
        label->hide();
    }
    l->addStretch(1);
}

void TBeschreibungsSeiten::anlegenAusschreibung() {
    QWidget* seite = f_->Seite("TabSheet8");
    auto* l = new QVBoxLayout(seite);
    l->setContentsMargins(4, 4, 4, 4);
    BRichEdit1 = Benannt(new QTextEdit(seite), "BRichEdit1");
    BRichEdit1->setReadOnly(true);
    // The text as the word processor will show it: Arial 10 pt.
    QFont arial = OstrelSchrift();
    arial.setPointSize(10);
    BRichEdit1->setFont(arial);
    BRichEdit1->document()->setDefaultFont(arial);
    l->addWidget(BRichEdit1, 1);
    auto* knoepfe = new QHBoxLayout;
    BitBtn2 = Benannt(new QPushButton(seite), "BitBtn2");
    texte_.Text(BitBtn2, QT_TRANSLATE_NOOP("TFrmTechnik", "Zu Word"));
    QFont fett = OstrelSchrift(12, true);
    BitBtn2->setFont(fett);
    BitBtn2->setFixedSize(137, 28);
    knoepfe->addWidget(BitBtn2);
    knoepfe->addStretch(1);
    l->addLayout(knoepfe);
    connect(BitBtn2, &QPushButton::clicked, f_, Aktion(f_, [this] { BitBtn2Click(); }));
}

// Places the controls by hand, without a layout. The logos stand at x = 0, 80 and 160, each 75
// pixels wide, and x / 80 + 1 turns this into the names ZertLogo1 to ZertLogo3. The two text
// labels start at x = 80, the place of the second logo, so they may appear only while that logo is
// hidden. Everything starts hidden until ZertLogosAnzeigen runs.
void TBeschreibungsSeiten::anlegenZertifikate() {
    QWidget* panel = f_->Panel8;
    int x = 0;
    for (QLabel** logo : {&ZertLogo1, &ZertLogo2, &ZertLogo3}) {
        *logo = new QLabel(panel);
        (*logo)->setObjectName(QStringLiteral("ZertLogo%1").arg(x / 80 + 1));
        (*logo)->setGeometry(x, 0, 75, 75);
        (*logo)->setScaledContents(true);
        (*logo)->setCursor(Qt::PointingHandCursor);
        (*logo)->installEventFilter(this);
        (*logo)->hide();
        x += 80;
    }
    int y = 3;
    for (auto [label, name, text] :
         {std::tuple{&lblZerti1, "lblZerti1", QT_TRANSLATE_NOOP("TFrmTechnik", "Referenzbedingungen")},
          std::tuple{&lblZerti2, "lblZerti2",
                     QT_TRANSLATE_NOOP("TFrmTechnik", "für ASERCOM-Zertifizierung")}}) {
        *label = Benannt(new QLabel(panel), name);
        texte_.Text(*label, text);
        QFont u = (*label)->font();
        u.setUnderline(true);
        (*label)->setFont(u);
        (*label)->setCursor(Qt::PointingHandCursor);
        (*label)->move(80, y);
        (*label)->installEventFilter(this);
        (*label)->hide();
        y += 12;
    }
}

// QLabel has no click signal, so the releases of the left button are caught here. Both text labels
// belong to the first certificate and give number 1, like its logo. A handled click is consumed,
// and everything else goes on to the base class.
bool TBeschreibungsSeiten::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        int nummer = 0;
        if (o == ZertLogo1 || o == lblZerti1 || o == lblZerti2)
            nummer = 1;
        else if (o == ZertLogo2)
            nummer = 2;
        else if (o == ZertLogo3)
            nummer = 3;
        if (nummer) {
            Ausfuehren(f_, [&] { ZertClick(nummer); });
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}

// A mark in the state of the window means that the page already holds its data. The marked fills
// return at once while it is set, so data changes show only after the mark has been removed.
bool TBeschreibungsSeiten::markeGesetzt(const char* seite) const {
    return f_->Zustand().Seitenmarken.count(QLatin1String(seite)) > 0;
}

void TBeschreibungsSeiten::markeSetzen(const char* seite) {
    f_->ZustandAendern().Seitenmarken.insert(QLatin1String(seite));
}

void TBeschreibungsSeiten::memosSetzen(QVBoxLayout* liste, const QStringList& texte, const char* hint,
                                       bool fett, const std::vector<bool>* infoFarbe) {
    QWidget* container = liste->parentWidget();
    // Only direct children with the same hint are removed. findChildren returns a list of its own,
    // so deleting inside the loop is allowed, and a deleted label also leaves the layout.
    for (QLabel* alt : container->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (alt->property("Hint").toString() == QLatin1String(hint)) delete alt;
    const QPalette& pal = QApplication::palette();
    for (int i = 0; i < texte.size(); ++i) {
        auto* memo = new QLabel(container);
        memo->setProperty("Hint", QLatin1String(hint));
        memo->setTextFormat(Qt::PlainText);
        memo->setWordWrap(true);
        memo->setTextInteractionFlags(Qt::TextSelectableByMouse);
        memo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        memo->setContentsMargins(3, 3, 3, 4);
        memo->setText(QString(texte[i]).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        QFont schrift = f_->font();
        schrift.setBold(fett);
        memo->setFont(schrift);
        // Without infoFarbe the colours alternate: memo 0 is blue, memo 1 has the tooltip colour,
        // memo 2 is blue again. When infoFarbe is given, it must hold one entry for each text,
        // because it is indexed without a check.
        const bool info = infoFarbe ? (*infoFarbe)[static_cast<std::size_t>(i)] : i % 2 == 1;
        QPalette p = memo->palette();
        p.setColor(QPalette::Window, info ? pal.color(QPalette::ToolTipBase) : FensterBlau());
        p.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
        memo->setPalette(p);
        // A label does not paint its background by itself, so without this the window colour set
        // above would not show.
        memo->setAutoFillBackground(true);
        TagSetzen(memo, FarbeEigen);
        liste->addWidget(memo);
    }
}

void TBeschreibungsSeiten::TechnDatenHolen() {
    if (markeGesetzt("TabSheet2")) return;
    // The leading :: selects the global function that reads the data. Without it the name would
    // resolve to this method, which takes no arguments. The other fills follow the same pattern.
    const TTechnDaten d = ::TechnDatenHolen(*f_->Daten(), f_->Zustand().AktArtikelID, SprachCode);
    std::vector<QStringList> zeilen;
    for (const TTechnWert& w : d.zeilen)
        zeilen.push_back({w.beschreibung, w.wert, QStringLiteral("0")});
    // An article without data still gets one blank row, so the grid stays visible at the height of
    // a row instead of shrinking to its frame.
    if (zeilen.empty()) zeilen.push_back({QString(), QString(), QStringLiteral("0")});
    static_cast<TSeitenRaster*>(StringGrid1)->Zeilen(zeilen, [](int spalte) { return spalte == 1; });
    QStringList texte;
    std::vector<bool> farben;
    for (const TFussnotenText& n : d.fussnoten) {
        texte << n.text;
        // farben grows in step with texte, which gives memosSetzen the one entry per text it
        // relies on.
        farben.push_back(n.infoFarbe);
    }
    memosSetzen(fussnotenListe_, texte, "23", true, &farben);
    Panel4->setVisible(!d.fussnoten.empty());
    ScrollBox4->ensureVisible(0, 0);
    // The mark is set last. If fetching the data throws, the page stays unmarked and the next call
    // tries again.
    markeSetzen("TabSheet2");
}

void TBeschreibungsSeiten::LieferumfangHolen() {
    if (markeGesetzt("TabSheet6")) return;
    memosSetzen(lieferListe_, ::LieferumfangHolen(*f_->Daten(), f_->Zustand().AktArtikelID, SprachCode), "21",
                false);
    markeSetzen("TabSheet6");
}

void TBeschreibungsSeiten::ZubehoerHolen() {
    if (markeGesetzt("TabSheet5")) return;
    memosSetzen(zubehoerListe_, ::ZubehoerHolen(*f_->Daten(), f_->Zustand().AktArtikelID, SprachCode), "22",
                false);
    markeSetzen("TabSheet5");
}

void TBeschreibungsSeiten::MasseHolen() {
    if (markeGesetzt("TabSheet4")) return;
    const TMasse m = ::MasseHolen(*f_->Daten(), f_->Zustand().AktArtikelID, SprachCode);
    // Remembered for Bildspeichern1Click, which copies this file and not the picture shown on the
    // label.
    zeichnung_ = m.zeichnung;
    bildFehlerMelden(m.fehler);
    const QPixmap bild = QPixmap::fromImage(m.bild);
    Image1->setPixmap(bild);
    Image1->setFixedSize(bild.isNull() ? QSize(0, 0) : bild.size());
    // The window hides a page whose picture is missing and, when it was shown, shows the values.
    f_->ZustandAendern().F(QStringLiteral("TabSheet4")).sichtbar = !bild.isNull();
    static_cast<TSeitenRaster*>(StringGrid2)->Zeilen(m.anschluesse, [](int spalte) { return spalte == 0; });
    lblAnschlFuss->clear();
    // The mark is set even when there is no drawing, because the connection values are filled all
    // the same. BildHolen differs: without a photo it leaves the page unmarked.
    markeSetzen("TabSheet4");
}

void TBeschreibungsSeiten::BildHolen() {
    if (markeGesetzt("TabSheet1")) return;
    QString fehler;
    QImage gelesen;
    foto_ = ::BildHolen(*f_->Daten(), f_->Zustand().AktArtikelID, &fehler, &gelesen);
    bildFehlerMelden(fehler);
    const QPixmap bild = QPixmap::fromImage(gelesen);
    Image2->setPixmap(bild);
    f_->ZustandAendern().F(QStringLiteral("TabSheet1")).sichtbar = !bild.isNull();
    if (bild.isNull()) {
        // No mark: the next refresh looks for the file again.
        foto_.clear();
        return;
    }
    Image2->setFixedSize(FotoGroesse(bild.size()));
    markeSetzen("TabSheet1");
}

void TBeschreibungsSeiten::bildFehlerMelden(const QString& fehler) {
    // The full message text serves as the key. BildHolen tries again on each call while no photo
    // is found, so without this list the same note would open again and again.
    if (fehler.isEmpty() || gemeldeteBildFehler_.contains(fehler)) return;
    gemeldeteBildFehler_ << fehler;
    // Not modal: the window goes on without the picture while the user reads which file it is.
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), fehler,
                                QMessageBox::Ok, f_);
    box->setObjectName(QStringLiteral("BildFehler"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->show();
}

void TBeschreibungsSeiten::AusschreibungHolen() {
    // No page mark is used here, because the text is built from the whole state of the window and
    // not only from the article. The result is kept so that BitBtn2Click saves exactly what the
    // page shows.
    ausschreibung_ = ::AusschreibungHolen(*f_->Daten(), f_->Zustand(), SprachCode);
    RtfInDokument(ausschreibung_, BRichEdit1->document());
}

QString TBeschreibungsSeiten::BitBtn2Click() {
    // Refreshed first, so that the saved file matches the current inputs even if the page was last
    // filled before they changed.
    AusschreibungHolen();
    QString fehler;
    const QString pfad = AusschreibungSpeichern(ausschreibung_, IniVerz,
                                                f_->Zustand().F(QStringLiteral("ComboBox1")).text, &fehler);
    // An empty path means that saving failed, and fehler then holds the reason. A file that is
    // saved but not opened is no error: the user gets a note and the path is still returned.
    if (pfad.isEmpty()) throw SelkonError(fehler);
    if (!Oeffner || !Oeffner(QUrl::fromLocalFile(pfad))) {
        // Not modal: the user reads where the file is and goes on.
        auto* box = new QMessageBox(
            QMessageBox::Information, QCoreApplication::applicationName(),
            Uebersetzt(QT_TRANSLATE_NOOP("TFrmTechnik", "Der Ausschreibungstext ist in der Datei\n%1\n"
                                                        "gespeichert. Kein Programm hat sie geöffnet: "
                                                        "öffnen Sie sie mit Ihrer Textverarbeitung."))
                .arg(QDir::toNativeSeparators(pfad)),
            QMessageBox::Ok, f_);
        box->setObjectName(QStringLiteral("AusschreibungGespeichert"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setTextInteractionFlags(Qt::TextSelectableByMouse);
        box->open();
    }
    return pfad;
}

// Starts from a header with everything hidden and shows only what the current certificates supply.
// Panel8 itself comes back only when at least one logo can be drawn.
void TBeschreibungsSeiten::ZertLogosAnzeigen() {
    f_->Panel8->hide();
    for (QLabel* w : {ZertLogo1, ZertLogo2, ZertLogo3, lblZerti1, lblZerti2})
        w->hide();
    const TTechnikFenster& z = f_->Zustand();
    zertifikate_ = ZertifikateHolen(*f_->Daten(), z.AktArtikelID, z.DatenArtikelID,
                                    z.F(QStringLiteral("KMListbox")).text, SprachCode);
    QLabel* logos[] = {ZertLogo1, ZertLogo2, ZertLogo3};
    for (std::size_t i = 0; i < 3 && i < zertifikate_.size(); ++i) {
        // Never the picture an earlier article's certificate left: a missing logo is not shown.
        logos[i]->clear();
        bildFehlerMelden(zertifikate_[i].fehler);
        const QPixmap bild = QPixmap::fromImage(zertifikate_[i].logo);
        // A certificate without a usable logo leaves its place empty, and the following ones do
        // not move up. The position of a logo therefore stays the number by which ZertClick finds
        // the certificate.
        if (bild.isNull()) continue;
        logos[i]->setPixmap(bild);
        logos[i]->setToolTip(zertifikate_[i].titel);
        logos[i]->show();
        f_->Panel8->show();
    }
    // The reference conditions of the first certificate, where no second logo covers them.
    if (ZertLogo1->isVisibleTo(f_->Panel8) && !ZertLogo2->isVisibleTo(f_->Panel8)) {
        // isVisibleTo asks whether a logo would show once the panel does, so the test also works
        // while the window is not on screen. With a single certificate, logo 1 is shown and the
        // labels take the free place beside it; if logo 1 is missing, they stay hidden.
        lblZerti1->show();
        lblZerti2->show();
        lblZerti1->raise();
        lblZerti2->raise();
    }
}

void TBeschreibungsSeiten::ZertClick(int nummer) {
    // The numbers start at 1, so number 1 is entry 0 of the list. The list may be shorter than the
    // three logos, and a number beyond its end is ignored.
    if (nummer < 1 || nummer > static_cast<int>(zertifikate_.size())) return;
    const TZer& z = zertifikate_[static_cast<std::size_t>(nummer - 1)];
    QLabel* logos[] = {ZertLogo1, ZertLogo2, ZertLogo3};
    TFrmZertHinweis hinweis(f_);
    hinweis.Fuellen(logos[nummer - 1]->pixmap(), z.titel, z.beschreibung);
    hinweis.exec();
}

void TBeschreibungsSeiten::Bildspeichern1Click() {
    // Only the photo page selects the photo; on any other page the drawing is taken. If the chosen
    // path is empty, the method ends without a dialog.
    const bool foto = f_->PageControl1->currentWidget() == f_->Seite("TabSheet1");
    const QString quelle = foto ? foto_ : zeichnung_;
    if (quelle.isEmpty()) return;
    const QString vorschlag = BildSpeichernName(f_->Zustand().F(QStringLiteral("ComboBox1")).text,
                                                Uebersetzt(foto ? kFoto : kMass));
    const QString ziel =
        QFileDialog::getSaveFileName(f_, Uebersetzt("Bild speichern"),
                                     QDir(DokVerz.isEmpty() ? QDir::homePath() : DokVerz).filePath(vorschlag),
                                     QStringLiteral("JPEG (*.jpg *.jpeg);;*"));
    // An empty name means that the user cancelled the dialog, which is not an error. Only a failed
    // copy throws, with the target and the reason in the message.
    if (ziel.isEmpty()) return;
    QString fehler;
    if (!BildKopieren(quelle, ziel, &fehler))
        throw SelkonError(Uebersetzt(QT_TRANSLATE_NOOP("TFrmTechnik", "Das Bild kann nicht in die Datei „%1“ "
                                                                      "geschrieben werden: %2"))
                              .arg(QDir::toNativeSeparators(ziel), fehler));
}
