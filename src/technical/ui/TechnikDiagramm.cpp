// The envelope diagram and the performance table of the technical-data window. The pages are thin:
// the diagram, its notes and legends come from Einsatzdiagramm, the table from Leistungstabelle;
// here they are laid out, filled through the window's hooks and answer the user's clicks.
#include "Speichern.h"
#include "Technik.h"
#include "TechnikSeiten.h"

#include "Aufbau.h"
#include "DM.h"
#include "Datenblatt.h"
#include "Defs.h"
#include "Einheiten.h"
#include "Einsatzdiagramm.h"
#include "Ergebnisliste.h"
#include "Fehler.h"
#include "GridDelegate.h"
#include "Leistungstabelle.h"
#include "OChartWidget.h"
#include "OEdit.h"
#include "OForm.h"
#include "TechnikRechnen.h"
#include "Unit2.h"
#include "Zahlen.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr const char* kKontext = "TFrmTechnik";

// A range field: whole numbers as typed, but after a change of units it shows the converted value
// in the general number format (42 °C is 107.6 °F), so that a round trip gives the value back.
class TBereichsFeld : public QDoubleSpinBox {
public:
    explicit TBereichsFeld(QWidget* parent) : QDoubleSpinBox(parent) {
        setDecimals(6);
        setSingleStep(1);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setFixedWidth(70);
        setKeyboardTracking(false);
    }
    QString textFromValue(double v) const override { return ZahlAllgemein(v); }
    double valueFromText(const QString& text) const override { return ZahlTolerant(text); }
    QValidator::State validate(QString& text, int&) const override {
        double w = 0;
        if (ZahlLesen(TausenderEntfernen(text), &w)) return QValidator::Acceptable;
        for (const QChar c : text)
            if (!c.isDigit() && !QStringLiteral("+-.,eE ").contains(c)) return QValidator::Invalid;
        return QValidator::Intermediate;
    }
};

// The legend panels below the chart: colour patch (blue outline) and bold text, in the order of
// the records' legend texts 1..3.
struct Legende {
    const char* panel;
    const char* patch;
    const char* label;
    int farbe; // packed
};
constexpr Legende kLegenden[3] = {
    {"LegPnl1", "Shape8", "lblLeg1", 15448477},
    {"LegPnl2", "Shape6", "lblLeg2", 16046269},
    {"LegPnl3", "Shape7", "lblLeg3", 16446684},
};

// The first, last and step of a range by their place in the row of fields (0, 1, 2).
double& Wert(TBereich& b, int i) {
    return i == 0 ? b.Von : i == 1 ? b.Bis : b.Schritt;
}

QColor Farbe(int packed) {
    return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}

class TDiagrammSeiten : public QObject {
public:
    explicit TDiagrammSeiten(TFrmTechnik* fenster);
    // A window that goes with the program, without being closed, writes Tab.ini here. The fields
    // are gone by then: the ranges follow every change of them.
    ~TDiagrammSeiten() override { TabIniSchreiben(IniVerz, bereiche_); }

private:
    void anlegenDiagramm(QWidget* seite);
    void anlegenTabelle(QWidget* seite);
    TBereichsFeld* feld(QWidget* eltern, QGridLayout* g, int zeile, int spalte, const char* name,
                        const char* caption, const char* text, const char* einheit, int tag);

    void kopfAnlegen(const TGridDelegate::Regeln& zellen);
    void kopfPlatzieren();
    bool eventFilter(QObject* o, QEvent* e) override;
    void bereicheZeigen();
    void bereicheLesen();
    void bereicheZuruecksetzen();
    void zeichnen();
    void hinweiseZeigen();
    void legendenZeigen();
    void tabelleRechnen();
    void gridFuellen();
    void zelleGeklickt(int zeile, int spalte);
    void menue(const QPoint& pos);
    void kopieren();
    void csvSpeichern();
    void einheitenGeaendert(int vorher);

    TFrmTechnik* f_;
    TFensterTexte texte_{kKontext};
    TOChartWidget* OChart1 = nullptr;
    TBereichsFeld* SpinEdit[10] = {}; // 1..9 as named
    QWidget *Panel6 = nullptr, *Panel7 = nullptr;
    QPushButton* Button1 = nullptr;
    QTableWidget* Grid = nullptr;
    QTableView* kopf_ = nullptr; // the heading rows, fixed over the grid
    QObject* gridViewport_ = nullptr;
    TTabellenBereiche bereiche_;
    TLeistungstabelle tabelle_;
    TOChart probe_{kDiagrammBreite, kDiagrammHoehe};
};

TDiagrammSeiten::TDiagrammSeiten(TFrmTechnik* fenster) : QObject(fenster), f_(fenster) {
    bereiche_ = TabIniLesen(IniVerz);
    anlegenDiagramm(fenster->Seite("TabSheet3"));
    anlegenTabelle(fenster->Seite("TabSheet7"));
    texte_.Uebersetzen();
    bereicheZeigen();

    auto& haken = fenster->Haken;
    // After every refresh: the ranges follow the envelope, then the diagram.
    haken.DiagrammZeichnen = [this] {
        bereicheZuruecksetzen();
        zeichnen();
    };
    haken.SeiteFuellen[QStringLiteral("TabSheet3")] = [this] { zeichnen(); };
    haken.SeiteFuellen[QStringLiteral("TabSheet7")] = [this] {
        tabelleRechnen();
        f_->ZustandAendern().Seitenmarken.insert(QStringLiteral("TabSheet7"));
    };
    haken.Schliessen.push_back([this] {
        bereicheLesen();
        TabIniSchreiben(IniVerz, bereiche_);
    });
    haken.Sprachwechsel.push_back([this] {
        texte_.Uebersetzen();
        bereicheZeigen(); // the numbers in the new language's notation
    });
    haken.EinheitenGeaendert.push_back([this](int vorher) { einheitenGeaendert(vorher); });
    // The data sheet prints the diagram (at four times its size), its legend rows and the table.
    haken.Datenblatt.push_back([this](TDatenblattQuelle& q) {
        q.diagramm.bild = DiagrammDruckbild(f_);
        q.diagramm.legende.clear();
        for (const Legende& g : kLegenden) {
            const QWidget* panel = f_->findChild<QWidget*>(QLatin1String(g.panel));
            const auto* label = f_->findChild<QLabel*>(QLatin1String(g.label));
            q.diagramm.legende.push_back(
                {panel && label && !panel->isHidden() ? label->text() : QString(), Farbe(g.farbe)});
        }
        q.tabelle.zellen = tabelle_.Zellen;
        if (Grid->columnCount() > 3) q.tabelle.spaltenBreite = Grid->columnWidth(3);
        if (Grid->rowCount() > kKopfZeilen) q.tabelle.zeilenHoehe = Grid->rowHeight(kKopfZeilen);
    });
}

void TDiagrammSeiten::anlegenDiagramm(QWidget* seite) {
    // The legends stand beside the chart: the docked window leaves the page little more than the
    // chart's height.
    auto* zeile = new QHBoxLayout(seite);
    OChart1 = Benannt(new TOChartWidget(seite), "OChart1");
    // The chart keeps its size: the probe of the performance table answers for this raster.
    OChart1->setFixedSize(kDiagrammBreite, kDiagrammHoehe);
    // A page not shown yet gets its resize event late: the raster takes its size now.
    OChart1->Chart().SetSize(kDiagrammBreite, kDiagrammHoehe);
    zeile->addWidget(OChart1, 0, Qt::AlignTop);
    auto* l = new QVBoxLayout;
    zeile->addLayout(l, 1);
    l->addSpacing(24);
    for (const Legende& g : kLegenden) {
        auto* panel = Benannt(new QWidget(seite), g.panel);
        auto* h = new QHBoxLayout(panel);
        h->setContentsMargins(0, 0, 0, 0);
        auto* patch = Benannt(new TShape(panel), g.patch);
        TagSetzen(patch, FarbeEigen);
        patch->setBrushColor(Farbe(g.farbe));
        patch->setPenColor(Qt::blue);
        patch->setFixedSize(25, 13);
        auto* text = Benannt(new QLabel(panel), g.label);
        QFont fett = text->font();
        fett.setBold(true);
        text->setFont(fett);
        h->addWidget(patch);
        h->addWidget(text, 1);
        panel->hide();
        l->addWidget(panel);
    }
    l->addStretch(1);
}

TBereichsFeld* TDiagrammSeiten::feld(QWidget* eltern, QGridLayout* g, int zeile, int spalte, const char* name,
                                     const char* caption, const char* text, const char* einheit, int tag) {
    auto* l = Benannt(new QLabel(eltern), caption);
    texte_.Text(l, text);
    auto* s = Benannt(new TBereichsFeld(eltern), name);
    auto* u = Benannt(new QLabel(eltern), einheit);
    TagSetzen(u, tag);
    g->addWidget(l, zeile, spalte);
    g->addWidget(s, zeile, spalte + 1);
    g->addWidget(u, zeile, spalte + 2);
    return s;
}

void TDiagrammSeiten::anlegenTabelle(QWidget* seite) {
    auto* l = new QVBoxLayout(seite);
    auto* kopf = new QHBoxLayout;
    l->addLayout(kopf);
    auto* felder = new QVBoxLayout;
    kopf->addLayout(felder);
    struct Reihe {
        QWidget* panel;
        const char* namen[3][4]; // field, caption, text, unit label
        int tags[3];
    };
    auto* t0 = new QWidget(seite);
    Panel6 = Benannt(new QWidget(seite), "Panel6");
    Panel7 = Benannt(new QWidget(seite), "Panel7");
    const Reihe reihen[] = {
        {t0,
         {{"SpinEdit1", "Label25", QT_TRANSLATE_NOOP("TFrmTechnik", "to min"), "Label55"},
          {"SpinEdit2", "Label26", QT_TRANSLATE_NOOP("TFrmTechnik", "max"), "Label56"},
          {"SpinEdit3", "Label27", QT_TRANSLATE_NOOP("TFrmTechnik", "Abstand"), "Label54"}},
         {EinheitTemperatur, EinheitTemperatur, EinheitTempDifferenz}},
        {Panel6,
         {{"SpinEdit4", "Label28", QT_TRANSLATE_NOOP("TFrmTechnik", "tc min"), "Label57"},
          {"SpinEdit5", "Label32", QT_TRANSLATE_NOOP("TFrmTechnik", "max"), "Label58"},
          {"SpinEdit6", "Label36", QT_TRANSLATE_NOOP("TFrmTechnik", "Abstand"), "Label50"}},
         {EinheitTemperatur, EinheitTemperatur, EinheitTempDifferenz}},
        {Panel7,
         {{"SpinEdit7", "TntLabel1", QT_TRANSLATE_NOOP("TFrmTechnik", "tle min"), "TntLabel2"},
          {"SpinEdit8", "TntLabel3", QT_TRANSLATE_NOOP("TFrmTechnik", "max"), "TntLabel4"},
          {"SpinEdit9", "TntLabel5", QT_TRANSLATE_NOOP("TFrmTechnik", "Abstand"), "TntLabel6"}},
         {EinheitTemperatur, EinheitTemperatur, EinheitTempDifferenz}},
    };
    int nr = 1;
    for (const Reihe& r : reihen) {
        auto* g = new QGridLayout(r.panel);
        g->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 3; ++i)
            SpinEdit[nr++] = feld(r.panel, g, 0, 3 * i, r.namen[i][0], r.namen[i][1], r.namen[i][2],
                                  r.namen[i][3], r.tags[i]);
        g->setColumnStretch(9, 1);
        felder->addWidget(r.panel);
    }
    Panel7->hide();
    // The design ranges in either unit; a refresh narrows the evaporating and condensing bounds.
    for (int i : {1, 2})
        SpinEdit[i]->setRange(kT0FeldMin, kT0FeldMax);
    for (int i : {4, 5, 7, 8})
        SpinEdit[i]->setRange(kTcFeldMin, kTcFeldMax);
    SpinEdit[3]->setRange(1, kT0SchrittMax);
    for (int i : {6, 9})
        SpinEdit[i]->setRange(1, kTcSchrittMax);
    // Which evaporating bound the user changed last decides which one a cut to 10 columns keeps.
    connect(SpinEdit[1], &QDoubleSpinBox::valueChanged, this, [this] { bereiche_.T0BisZuletzt = false; });
    connect(SpinEdit[2], &QDoubleSpinBox::valueChanged, this, [this] { bereiche_.T0BisZuletzt = true; });
    for (int i = 1; i <= 9; ++i) {
        TBereich* b = i <= 3 ? &bereiche_.T0 : i <= 6 ? &bereiche_.Tc : &bereiche_.Tle;
        connect(SpinEdit[i], &QDoubleSpinBox::valueChanged, this,
                [b, i](double w) { Wert(*b, (i - 1) % 3) = w; });
    }

    Button1 = Benannt(new QPushButton(seite), "Button1");
    texte_.Text(Button1, QT_TRANSLATE_NOOP("TFrmTechnik", "Berechnen"));
    connect(Button1, &QPushButton::clicked, f_, Aktion(f_, [this] { tabelleRechnen(); }));
    kopf->addWidget(Button1, 0, Qt::AlignTop);
    kopf->addStretch(1);

    Grid = Benannt(new QTableWidget(seite), "Grid");
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setDefaultSectionSize(55);
    Grid->verticalHeader()->setDefaultSectionSize(20);
    Grid->horizontalHeader()->setMinimumSectionSize(20);
    Grid->verticalHeader()->setMinimumSectionSize(12);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    QFont schrift = Grid->font();
    schrift.setPointSize(9);
    schrift.setBold(true);
    Grid->setFont(schrift);
    // Light blue in odd rows, the tooltip colour in even ones; the values right-aligned 3 pixels
    // from the cell's right edge and 2 below its top, headings and labels as the grid writes text.
    TGridDelegate::Regeln zellen;
    zellen.auswahlInTitelfarbe = false;
    zellen.links = [](const QModelIndex& i) { return i.column() <= 2 || i.row() <= 1; };
    zellen.rand = QMargins(2, 2, 3, 0);
    Grid->setItemDelegate(new TGridDelegate(zellen, Grid));
    texte_.Hinweis(Grid, QT_TRANSLATE_NOOP("TFrmTechnik",
                                           "Klicken Sie einen Eintrag an, um die Daten oben zu übernehmen"));
    connect(Grid, &QTableWidget::cellClicked, f_,
            [this](int zeile, int spalte) { Ausfuehren(f_, [&] { zelleGeklickt(zeile, spalte); }); });
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { menue(p); });
    l->addWidget(Grid, 1);
    kopfAnlegen(zellen);
}

void TDiagrammSeiten::kopfAnlegen(const TGridDelegate::Regeln& zellen) {
    // The two heading rows stay in view while the grid scrolls: a view of the same cells lies over
    // the grid's top, shows only those rows and follows the grid sideways.
    kopf_ = new QTableView(Grid);
    kopf_->setModel(Grid->model());
    // Its own current cell and no scrolling to it: the headings stay at the top.
    kopf_->setAutoScroll(false);
    kopf_->setItemDelegate(new TGridDelegate(zellen, kopf_));
    kopf_->setFont(Grid->font());
    kopf_->horizontalHeader()->hide();
    kopf_->verticalHeader()->hide();
    kopf_->verticalHeader()->setDefaultSectionSize(20);
    kopf_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kopf_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kopf_->setFrameShape(QFrame::NoFrame);
    kopf_->setFocusPolicy(Qt::NoFocus);
    kopf_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    kopf_->setSelectionMode(QAbstractItemView::NoSelection);
    kopf_->setToolTip(Grid->toolTip());
    kopf_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(kopf_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        menue(Grid->viewport()->mapFromGlobal(kopf_->viewport()->mapToGlobal(p)));
    });
    connect(Grid->horizontalScrollBar(), &QScrollBar::valueChanged, kopf_->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(Grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int spalte, int, int breite) { kopf_->setColumnWidth(spalte, breite); });
    Grid->viewport()->installEventFilter(this);
    kopf_->hide();
}

void TDiagrammSeiten::kopfPlatzieren() {
    if (!kopf_) return;
    const bool zeigen = Grid->rowCount() > 2;
    kopf_->setVisible(zeigen);
    if (!zeigen) return;
    const QRect v = Grid->viewport()->geometry();
    kopf_->setGeometry(v.x(), v.y(), v.width(), Grid->rowHeight(0) + Grid->rowHeight(1));
    kopf_->verticalScrollBar()->setValue(0);
    kopf_->horizontalScrollBar()->setValue(Grid->horizontalScrollBar()->value());
}

bool TDiagrammSeiten::eventFilter(QObject* o, QEvent* e) {
    // The viewport is compared as remembered: while the grid is being destroyed it cannot be asked.
    if (o == gridViewport_ && e->type() == QEvent::Resize && Grid) kopfPlatzieren();
    return QObject::eventFilter(o, e);
}

void TDiagrammSeiten::bereicheZeigen() {
    TBereich* b[] = {&bereiche_.T0, &bereiche_.Tc, &bereiche_.Tle};
    for (int r = 0; r < 3; ++r) {
        for (int i = 0; i < 3; ++i) {
            TBereichsFeld* s = SpinEdit[1 + 3 * r + i];
            const QSignalBlocker sperre(s);
            s->setValue(Wert(*b[r], i));
            // A value beyond the field's limits counts as the field holds it.
            Wert(*b[r], i) = s->value();
        }
    }
}

void TDiagrammSeiten::bereicheLesen() {
    TBereich* b[] = {&bereiche_.T0, &bereiche_.Tc, &bereiche_.Tle};
    for (int r = 0; r < 3; ++r) {
        // What is typed but not yet confirmed counts, as it does for the user who clicks "Berechnen".
        for (int i = 0; i < 3; ++i) {
            TBereichsFeld* s = SpinEdit[1 + 3 * r + i];
            s->interpretText();
            Wert(*b[r], i) = s->value();
        }
    }
}

void TDiagrammSeiten::bereicheZuruecksetzen() {
    const TTechnikFenster& z = f_->Zustand();
    TDataModule1& dm = *f_->Daten();
    try {
        PunktPositionieren(dm, z.AktArtikelID, z.F("KMListbox").text);
    } catch (const SelkonError&) {
        return; // no envelope: the fields keep their values
    }
    bereicheLesen();
    const TBereichsGrenzen g = BereicheZuruecksetzen(bereiche_, EnvelopeBounds(dm), Einheiten);
    const std::pair<int, std::pair<double, double>> grenzen[] = {
        {1, {g.T0Min, g.T0Max}}, {2, {g.T0Min, g.T0Max}}, {4, {g.TcMin, g.TcMax}}, {5, {g.TcMin, g.TcMax}}};
    for (const auto& [i, r] : grenzen) {
        const QSignalBlocker sperre(SpinEdit[i]);
        SpinEdit[i]->setRange(r.first, r.second);
    }
    bereicheZeigen();
}

void TDiagrammSeiten::zeichnen() {
    TTechnikFenster& z = f_->ZustandAendern();
    Panel6->setVisible(!z.LuftGekuehlt);
    Panel7->setVisible(z.LuftGekuehlt);
    if (DiagrammZeichnen(*f_->Daten(), Einheiten, z, OChart1->Chart())) OChart1->update();
    hinweiseZeigen();
    legendenZeigen();
}

void TDiagrammSeiten::hinweiseZeigen() {
    // The colour under the operating point has the last word on these two notes.
    const TTechnikFenster& z = f_->Zustand();
    for (QLabel* l : {f_->Hinweise->Label25, f_->Hinweise->Label26})
        l->setVisible(z.F(l->objectName()).sichtbar);
    if (f_->isVisible()) f_->Hinweise->HinweiseAktualisieren();
}

void TDiagrammSeiten::legendenZeigen() {
    const auto texte = LegendenHolen(*f_->Daten(), SprachCode);
    QWidget* seite = f_->Seite("TabSheet3");
    for (std::size_t i = 0; i < 3; ++i) {
        auto* panel = seite->findChild<QWidget*>(QLatin1String(kLegenden[i].panel));
        auto* text = seite->findChild<QLabel*>(QLatin1String(kLegenden[i].label));
        text->setText(texte[i].value_or(QString()));
        panel->setVisible(texte[i].has_value());
    }
}

void TDiagrammSeiten::tabelleRechnen() {
    const TTechnikFenster& z = f_->Zustand();
    Panel6->setVisible(!z.LuftGekuehlt);
    Panel7->setVisible(z.LuftGekuehlt);
    bereicheLesen();
    // A window whose upper part could not compute has no table either; it said why.
    if (z.AktArtikelID == 0 || !z.Gueltig) {
        tabelle_ = TLeistungstabelle{};
        gridFuellen();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        tabelle_ = LeistungstabelleRechnen(*f_->Daten(), *f_->Stoff(), Einheiten, z, bereiche_, &probe_);
    } catch (...) {
        // No old values stay under new ranges.
        tabelle_ = TLeistungstabelle{};
        gridFuellen();
        throw;
    }
    bereicheZeigen(); // the evaporating range as cut to 10 columns
    gridFuellen();
}

void TDiagrammSeiten::gridFuellen() {
    // A table computed again after a click keeps its place: the user sees the cell he clicked.
    const int waagrecht = Grid->horizontalScrollBar()->value(),
              senkrecht = Grid->verticalScrollBar()->value();
    const int zeile = Grid->currentRow(), spalte = Grid->currentColumn();
    const bool gleich = Grid->rowCount() == tabelle_.Zeilen() && Grid->columnCount() == tabelle_.Spalten();
    Grid->clearContents();
    Grid->setRowCount(tabelle_.Zeilen());
    Grid->setColumnCount(tabelle_.Spalten());
    for (int r = 0; r < tabelle_.Zeilen(); ++r)
        for (int c = 0; c < tabelle_.Spalten(); ++c) {
            auto* zelle = new QTableWidgetItem(tabelle_.Zellen[static_cast<std::size_t>(r)][c]);
            // The selected cell, which the style draws, keeps the values' alignment.
            if (r > 1 && c > 2) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
            Grid->setItem(r, c, zelle);
        }
    // Columns as wide as their texts, at least the grid's width of 55 pixels.
    const QFontMetrics fm(Grid->font());
    for (int c = 0; c < tabelle_.Spalten(); ++c) {
        int breite = 55;
        for (int r = 0; r < tabelle_.Zeilen(); ++r)
            breite =
                std::max(breite, fm.horizontalAdvance(tabelle_.Zellen[static_cast<std::size_t>(r)][c]) + 10);
        Grid->setColumnWidth(c, breite);
        kopf_->setColumnWidth(c, breite);
    }
    if (gleich) {
        if (zeile >= 0 && spalte >= 0) Grid->setCurrentCell(zeile, spalte);
        Grid->horizontalScrollBar()->setValue(waagrecht);
        Grid->verticalScrollBar()->setValue(senkrecht);
    }
    kopfPlatzieren();
}

void TDiagrammSeiten::zelleGeklickt(int zeile, int spalte) {
    if (QGuiApplication::keyboardModifiers() != Qt::NoModifier) return;
    const auto p = TabellenPunkt(tabelle_, zeile, spalte);
    if (!p) return;
    const TTechnikFenster& z = f_->Zustand();
    f_->t0->setText(ZahlAllgemein(p->T0));
    if (z.F("Sptc").sichtbar) f_->tc->setText(ZahlAllgemein(p->Wert));
    if (z.F("tle").sichtbar) f_->tle->setText(ZahlAllgemein(p->Wert));
    f_->NeuRechnen();
}

void TDiagrammSeiten::menue(const QPoint& pos) {
    if (tabelle_.Zellen.empty()) return;
    QMenu m(Grid);
    m.setObjectName(QStringLiteral("GridMenue"));
    QAction* kopierenAktion = m.addAction(texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmTechnik", "Kopieren")));
    QAction* speichern =
        m.addAction(texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmTechnik", "Als CSV speichern...")));
    connect(kopierenAktion, &QAction::triggered, f_, Aktion(f_, [this] { kopieren(); }));
    connect(speichern, &QAction::triggered, f_, Aktion(f_, [this] { csvSpeichern(); }));
    m.exec(Grid->viewport()->mapToGlobal(pos));
}

void TDiagrammSeiten::kopieren() {
    const QString text = LeistungstabelleText(tabelle_, QLatin1Char('\t'));
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void TDiagrammSeiten::csvSpeichern() {
    const QString text = LeistungstabelleText(tabelle_, CsvTrenner());
    if (text.isEmpty()) return;
    QString ordner = DokVerz;
    if (ordner.isEmpty()) ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString name = f_->Zustand().F("ComboBox1").text;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString datei = QFileDialog::getSaveFileName(
        f_, texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmTechnik", "Als CSV speichern")),
        PfadVerbinden(ordner, name + QStringLiteral(".csv")),
        texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmTechnik", "CSV-Dateien (*.csv)")));
    if (datei.isEmpty()) return;
    // With the byte-order mark spreadsheets read the degree signs as UTF-8.
    QString fehler;
    if (!DateiSpeichern(datei, "\xEF\xBB\xBF" + text.toUtf8(), &fehler)) throw SelkonError(fehler);
}

void TDiagrammSeiten::einheitenGeaendert(int vorher) {
    // Before the refresh, which then sets the evaporating and condensing bounds in the new unit.
    bereicheLesen();
    BereicheUmrechnen(bereiche_, vorher, Einheiten.CommittedTemperatureIndex());
    for (int i : {1, 2}) {
        const QSignalBlocker sperre(SpinEdit[i]);
        SpinEdit[i]->setRange(kT0FeldMin, kT0FeldMax);
    }
    for (int i : {4, 5}) {
        const QSignalBlocker sperre(SpinEdit[i]);
        SpinEdit[i]->setRange(kTcFeldMin, kTcFeldMax);
    }
    bereicheZeigen();
}

} // namespace

void DiagrammSeitenAnlegen(TFrmTechnik* fenster) {
    new TDiagrammSeiten(fenster);
}

QImage DiagrammDruckbild(TFrmTechnik* fenster, int scale) {
    return DiagrammDruckbild(*fenster->Daten(), Einheiten, fenster->Zustand(), scale);
}
