#include "Suche.h"

#include "DBInfo.h"
#include "DM.h"
#include "Defs.h"
#include "Einheiten.h"
#include "EinheitenDialog.h"
#include "Hilfe.h"
#include "Luko.h"
#include "OEdit.h"
#include "OSpinEdit.h"
#include "SelkonApp.h"
#include "Start.h"
#include "SuchDruck.h"
#include "SucheKern.h"
#include "Suchseite.h"
#include "Suchwerte.h"
#include "WinPaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kHilfeThema = 9;
constexpr int kZeilenHoehe = 20;
constexpr int kFamilienBreite = 290; // at most, so that the results keep room in every language
// Tag of the page's own coloured elements: the colour scheme leaves them alone.
constexpr int kEigeneFarbe = 1;

QString Uebersetzt(const char* deutsch) {
    return QCoreApplication::translate("TFrmSuche", deutsch);
}

const char* const kTyp = QT_TRANSLATE_NOOP("TFrmSuche", "Typ");

// Result cells: odd rows in the window colour, even rows in the tooltip colour, the selected row in
// the title-bar colour; column 0 left, the others right with 3 pixels margin, 2 pixels below the top.
class ErgebnisDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override {
        const QPalette& pal = QApplication::palette();
        const bool gewaehlt = opt.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        const bool ungerade = (idx.row() + 1) % 2 == 1; // grid rows count from the header
        p->fillRect(opt.rect, gewaehlt   ? TitelleistenFarbe()
                              : ungerade ? FensterBlau()
                                         : pal.color(QPalette::ToolTipBase));
        p->setPen(pal.color(gewaehlt ? QPalette::Base : QPalette::WindowText));
        p->setFont(opt.font);
        const QRect r = opt.rect.adjusted(0, 2, -3, 0);
        p->drawText(r, (idx.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop,
                    idx.data().toString());
    }
};

QLabel* Ueberschrift(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    TagSetzen(l, kEigeneFarbe);
    l->setStyleSheet(QStringLiteral("QLabel { background: rgb(0,189,242); color: white; font-weight: bold;"
                                    " padding: 2px 4px; }"));
    return l;
}

} // namespace

TSpinKnopf::TSpinKnopf(QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    Hoch = new QToolButton(this);
    Runter = new QToolButton(this);
    Hoch->setArrowType(Qt::UpArrow);
    Runter->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {Hoch, Runter}) {
        b->setFixedSize(17, 11);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        l->addWidget(b);
    }
    connect(Hoch, &QToolButton::clicked, this, [this] { emit Geklickt(1); });
    connect(Runter, &QToolButton::clicked, this, [this] { emit Geklickt(-1); });
}

TFrmSuche::TFrmSuche(TDataModule1* dm, TStoff* stoff, TFrmMenue* menue, QWidget* parent)
    : TOForm(parent  ? parent
             : menue ? menue->Suchbereich
                     : nullptr),
      dm_(dm), stoff_(stoff), menue_(menue) {
    setObjectName(QStringLiteral("FrmSuche"));
    setProperty("HelpContext", kHilfeThema);
    if (dm_) {
        // Data state: the tables are rebuilt when the capacity export is of a later day.
        try {
            if (DatenstandPruefenMitFenster(DateiSuchen(ProgVerz, QStringLiteral("Daten")), menue)) {
                neuAufgebaut_ = true;
                // The tables opened at start hold the old contents: read the new ones.
                for (TTable* t : dm_->Tabellen())
                    t->Close();
                dm_->StartTabellenOeffnen();
            }
        } catch (const SelkonError& e) {
            startFehler_ = e.message();
        }
        try {
            AggErstellen(*dm_);
            KondErstellen(*dm_);
        } catch (const SelkonError& e) {
            if (startFehler_.isEmpty()) startFehler_ = e.message();
        }
    }
    SucheOChart.SetProbeOnly(true);
    anlegen();
    retranslateUi();
    Panel1->hide();
    Panel8->hide();
    Panel10->hide();
    if (menue_) {
        // Sized to the search area and following it.
        menue_->Suchbereich->installEventFilter(this);
        setGeometry(menue_->Suchbereich->rect());
        show();
    }
}

TFrmSuche::~TFrmSuche() {
    // The base classes close the window after this page's part is gone: a field that loses the
    // focus then must not call into the page any more.
    for (QObject* kind : findChildren<QObject*>())
        disconnect(kind, nullptr, this, nullptr);
}

void TFrmSuche::text(QWidget* w, const char* deutsch) {
    texte_.emplace_back(w, deutsch);
}

void TFrmSuche::hinweis(QWidget* w, const char* deutsch) {
    hinweise_.emplace_back(w, deutsch);
}

QLabel* TFrmSuche::beschriftung(QCheckBox* kaestchen, const char* deutsch) {
    auto* l = new QLabel(kaestchen->parentWidget());
    l->setObjectName(kaestchen->objectName() + QStringLiteral("Text"));
    l->setWordWrap(true); // long translations take a second line rather than the results' room
    l->installEventFilter(this);
    beschriftungen_.insert(l, kaestchen);
    text(l, deutsch);
    return l;
}

void TFrmSuche::anlegen() {
    auto neu = [this](auto* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(8, 6, 8, 6);
    haupt->setSpacing(6);
    auto* spalten = new QHBoxLayout;
    spalten->setSpacing(10);
    haupt->addLayout(spalten, 1);

    // The two input columns keep their width whether the results show or not.
    auto spalte = [&](const char* name) {
        auto* w = neu(new QWidget(this), name);
        w->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(4);
        spalten->addWidget(w);
        return l;
    };
    // Left: mode and families.
    auto* links = spalte("SpalteFamilien");
    LabelSuchen = neu(new QLabel(this), "LabelSuchen");
    text(LabelSuchen, QT_TRANSLATE_NOOP("TFrmSuche", "Suchen nach:"));
    QFont fett = LabelSuchen->font();
    fett.setBold(true);
    LabelSuchen->setFont(fett);
    links->addWidget(LabelSuchen);
    auto* modus = new QHBoxLayout;
    rbVerdichter = neu(new QRadioButton(this), "rbVerdichter");
    rbSatz = neu(new QRadioButton(this), "rbSatz");
    text(rbVerdichter, QT_TRANSLATE_NOOP("TFrmSuche", "Verdichter"));
    text(rbSatz, QT_TRANSLATE_NOOP("TFrmSuche", "Aggregate"));
    rbVerdichter->setChecked(true);
    modus->addWidget(rbVerdichter);
    modus->addWidget(rbSatz);
    modus->addStretch();
    links->addLayout(modus);
    connect(rbVerdichter, &QRadioButton::clicked, this, &TFrmSuche::ModusClick);
    connect(rbSatz, &QRadioButton::clicked, this, &TFrmSuche::ModusClick);

    struct Familie {
        QCheckBox** kaestchen;
        const char* name;
        const char* kurz;
        const char* text;
        bool TFamilien::*flag;
    };
    auto familienPanel = [&](TPanel*& panel, const char* name,
                             std::initializer_list<std::pair<QLabel**, const char*>> koepfe,
                             std::initializer_list<std::initializer_list<Familie>> gruppen, bool verdichter) {
        panel = neu(new TPanel(this), name);
        TagSetzen(panel, 99);
        auto* g = new QGridLayout(panel);
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(1);
        g->setColumnStretch(1, 1);
        int zeile = 0;
        auto kopf = koepfe.begin();
        for (const auto& gruppe : gruppen) {
            *kopf->first = Ueberschrift(panel, QString::fromLatin1(kopf->second));
            g->addWidget(*kopf->first, zeile++, 0, 1, 2);
            ++kopf;
            for (const Familie& f : gruppe) {
                auto* k = new QCheckBox(QString::fromLatin1(f.kurz), panel);
                k->setObjectName(QLatin1String(f.name));
                *f.kaestchen = k;
                kaestchen_.emplace_back(k, f.flag);
                g->addWidget(k, zeile, 0);
                g->addWidget(beschriftung(k, f.text), zeile++, 1);
                if (verdichter)
                    connect(k, &QCheckBox::clicked, this, [this, k] { VerdichterFamilieClick(k); });
                else
                    connect(k, &QCheckBox::clicked, this, [this, k] { AggregatFamilieClick(k); });
            }
            g->setRowMinimumHeight(zeile++, 4);
        }
        links->addWidget(panel);
    };
    familienPanel(
        Panel7, "Panel7", {{&LabelHalbhermetisch, "LabelHalbhermetisch"}, {&LabelOffen, "LabelOffen"}},
        {{{&RBQN, "RBQN", "QN", QT_TRANSLATE_NOOP("TFrmSuche", "sauggasgekuhlt"), &TFamilien::RBQN},
          {&RBQM, "RBQM", "QM", QT_TRANSLATE_NOOP("TFrmSuche", "luftgekuhlt"), &TFamilien::RBQM},
          {&RB84, "RB84", "QN", QT_TRANSLATE_NOOP("TFrmSuche", "8/4-polig sauggasgekuhlt"), &TFamilien::RB84},
          {&rbQNW, "rbQNW", "QNW", QT_TRANSLATE_NOOP("TFrmSuche", "zweistufig sauggasgekuhlt"),
           &TFamilien::rbQNW},
          {&RBUQN, "RBUQN", "UQN", QT_TRANSLATE_NOOP("TFrmSuche", "Duplex sauggasgekuhlt"),
           &TFamilien::RBUQN},
          {&RBUQM, "RBUQM", "UQM", QT_TRANSLATE_NOOP("TFrmSuche", "Duplex luftgekuhlt"), &TFamilien::RBUQM}},
         {{&RBJ, "RBJ", "J", QT_TRANSLATE_NOOP("TFrmSuche", "einstufig"), &TFamilien::RBJ},
          {&RBWY, "RBWY", "WY", QT_TRANSLATE_NOOP("TFrmSuche", "zweistufig"), &TFamilien::RBWY},
          {&RBW, "RBW", "W", QT_TRANSLATE_NOOP("TFrmSuche", "Fahrzeugverdichter"), &TFamilien::RBW}}},
        true);
    text(LabelHalbhermetisch, QT_TRANSLATE_NOOP("TFrmSuche", "Halbhermetische Verdichter"));
    text(LabelOffen, QT_TRANSLATE_NOOP("TFrmSuche", "Offene Verdichter"));
    familienPanel(
        Panel6, "Panel6",
        {{&LabelVerdichtersaetze, "LabelVerdichtersaetze"},
         {&LabelVerfluessigungssaetze, "LabelVerfluessigungssaetze"},
         {&LabelOffeneSaetze, "LabelOffeneSaetze"}},
        {{{&RBVQNR, "RBVQNR", "VQN", QT_TRANSLATE_NOOP("TFrmSuche", "mit Sammler"), &TFamilien::RBVQNR},
          {&RBVQMR, "RBVQMR", "VQM", QT_TRANSLATE_NOOP("TFrmSuche", "mit Sammler"), &TFamilien::RBVQMR}},
         {{&RBVQNL, "RBVQNL", "VQN", QT_TRANSLATE_NOOP("TFrmSuche", "luftgekuhlt"), &TFamilien::RBVQNL},
          {&RBVQML, "RBVQML", "VQM", QT_TRANSLATE_NOOP("TFrmSuche", "luftgekuhlt"), &TFamilien::RBVQML}},
         {{&RBJRX, "RBJRX", "JRX", QT_TRANSLATE_NOOP("TFrmSuche", "Verdichtersatze"), &TFamilien::RBJRX}}},
        false);
    text(LabelVerdichtersaetze, QT_TRANSLATE_NOOP("TFrmSuche", "Halbhermetische Verdichtersatze"));
    text(LabelVerfluessigungssaetze, QT_TRANSLATE_NOOP("TFrmSuche", "Halbhermetische Verflussigungssatze"));
    text(LabelOffeneSaetze, QT_TRANSLATE_NOOP("TFrmSuche", "Offene Verdichtersatze"));
    links->addStretch();

    // Boxes and the type field without a place on the page.
    RBCW = neu(new QCheckBox(this), "RBCW");
    verbundtoo = neu(new QCheckBox(this), "verbundtoo");
    chkq0 = neu(new QCheckBox(this), "chkq0");
    chktyp = neu(new QCheckBox(this), "chktyp");
    vTyp = neu(new QLineEdit(this), "vTyp");
    chkq0->setChecked(true);
    kaestchen_.emplace_back(RBCW, &TFamilien::RBCW);
    kaestchen_.emplace_back(verbundtoo, &TFamilien::verbundtoo);
    for (QWidget* w : std::initializer_list<QWidget*>{RBCW, verbundtoo, chkq0, chktyp, vTyp})
        w->hide();

    // Middle: refrigerant, operating conditions, frequency or speed, notes.
    auto* mitte = spalte("SpalteBedingungen");
    LabelKaeltemittel = neu(new QLabel(this), "LabelKaeltemittel");
    text(LabelKaeltemittel, QT_TRANSLATE_NOOP("TFrmSuche", "Kaltemittel:"));
    LabelKaeltemittel->setFont(fett);
    mitte->addWidget(LabelKaeltemittel);
    KMListe = neu(new QListWidget(this), "KMListe");
    KMListe->setSelectionMode(QAbstractItemView::SingleSelection);
    // Two columns: the items run down and wrap into the second column.
    KMListe->setFlow(QListView::TopToBottom);
    KMListe->setWrapping(true);
    KMListe->setResizeMode(QListView::Adjust);
    KMListe->setUniformItemSizes(true);
    KMListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KMListe->setGridSize(QSize(125, 19));
    KMListe->setFixedSize(256, 4 * 19 + 6);
    mitte->addWidget(KMListe);
    connect(KMListe, &QListWidget::itemSelectionChanged, this, &TFrmSuche::KMListeClick);
    mitte->addSpacing(6);

    auto* felder = new QGridLayout;
    felder->setHorizontalSpacing(4);
    felder->setVerticalSpacing(5);
    mitte->addLayout(felder);
    struct Feld {
        TOEdit** edit;
        const char* name;
        TSpinKnopf** spin;
        const char* spinName;
        QLabel** einheit;
        const char* einheitName;
        int tag;
    };
    const Feld feldDefs[] = {
        {&Q0, "Q0", &SpinQ0, "SpinQ0", &EinheitQ0, "EinheitQ0", 3},
        {&t0, "t0", &SpinT0, "SpinT0", &EinheitT0, "EinheitT0", 5},
        {&tc, "tc", &SpinTc, "SpinTc", &EinheitTc, "EinheitTc", 5},
        {&ts, "ts", &SpinTS, "SpinTS", &EinheitTs, "EinheitTs", 5},
        {&dtu, "dtu", &SpinDTU, "SpinDTU", &EinheitDtu, "EinheitDtu", 6},
    };
    LabelQ0 = neu(new QLabel(this), "LabelQ0");
    LabelT0 = neu(new QLabel(this), "LabelT0");
    LabelTc = neu(new QLabel(this), "LabelTc");
    LabelTle = neu(new QLabel(this), "LabelTle");
    LabelTs = neu(new QLabel(this), "LabelTs");
    LabelDtu = neu(new QLabel(this), "LabelDtu");
    text(LabelQ0, QT_TRANSLATE_NOOP("TFrmSuche", "Kalteleistung:"));
    text(LabelT0, QT_TRANSLATE_NOOP("TFrmSuche", "Verdampfungstemperatur:"));
    text(LabelTc, QT_TRANSLATE_NOOP("TFrmSuche", "Verflussigungstemperatur:"));
    text(LabelTle, QT_TRANSLATE_NOOP("TFrmSuche", "Lufteintrittstemperatur:"));
    text(LabelTs, QT_TRANSLATE_NOOP("TFrmSuche", "Sauggastemperatur:"));
    text(LabelDtu, QT_TRANSLATE_NOOP("TFrmSuche", "Unterkuhlung:"));
    QLabel* beschriftungen[] = {LabelQ0, LabelT0, LabelTc, LabelTs, LabelDtu};
    for (int i = 0; i < 5; ++i) {
        const Feld& f = feldDefs[i];
        auto* e = new TOEdit(this);
        e->setObjectName(QLatin1String(f.name));
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setFixedWidth(64);
        *f.edit = e;
        auto* s = new TSpinKnopf(this);
        s->setObjectName(QLatin1String(f.spinName));
        *f.spin = s;
        auto* u = new QLabel(this);
        u->setObjectName(QLatin1String(f.einheitName));
        TagSetzen(u, f.tag);
        u->setMinimumWidth(38);
        *f.einheit = u;
        felder->addWidget(beschriftungen[i], i, 0);
        felder->addWidget(e, i, 1);
        felder->addWidget(s, i, 2);
        felder->addWidget(u, i, 3);
        connect(e, &QLineEdit::editingFinished, this, [this, e] { FeldVerlassen(e); });
        connect(s, &TSpinKnopf::Geklickt, this, [this, e](int schritt) { SpinClick(e, schritt); });
    }
    felder->addWidget(LabelTle, 2, 0); // at the place of the condensing temperature, one of them shows
    felder->setColumnStretch(4, 1);
    hinweis(Q0, QT_TRANSLATE_NOOP("TFrmSuche", "Gewunschte Kalteleistung eingeben"));
    ts->setToolTip(QStringLiteral("toh"));
    dtu->setToolTip(QStringLiteral("dtu"));
    connect(t0, &QLineEdit::textChanged, this, &TFrmSuche::t0Change);
    connect(tc, &QLineEdit::textChanged, this, &TFrmSuche::tcChange);
    tc->installEventFilter(this);

    Panel3 = neu(new TPanel(this), "Panel3");
    TagSetzen(Panel3, 99);
    auto* p3 = new QHBoxLayout(Panel3);
    p3->setContentsMargins(0, 2, 0, 2);
    LabelFrequenz = neu(new QLabel(Panel3), "LabelFrequenz");
    text(LabelFrequenz, QT_TRANSLATE_NOOP("TFrmSuche", "Frequenz:"));
    rb50Hz = neu(new QRadioButton(QStringLiteral("50 Hz"), Panel3), "rb50Hz");
    rb60Hz = neu(new QRadioButton(QStringLiteral("60 Hz"), Panel3), "rb60Hz");
    rb50Hz->setChecked(true);
    p3->addWidget(LabelFrequenz);
    p3->addWidget(rb50Hz);
    p3->addWidget(rb60Hz);
    p3->addStretch();
    mitte->addWidget(Panel3);

    Panel4 = neu(new TPanel(this), "Panel4");
    TagSetzen(Panel4, 99);
    auto* p4 = new QHBoxLayout(Panel4);
    p4->setContentsMargins(0, 2, 0, 2);
    LabelDrehzahl = neu(new QLabel(Panel4), "LabelDrehzahl");
    text(LabelDrehzahl, QT_TRANSLATE_NOOP("TFrmSuche", "Drehzahl:"));
    SpinN = neu(new TOSpinEdit(Panel4), "SpinN");
    SpinN->setRange(0, 1800);
    SpinN->setValue(kNormDrehzahl);
    SpinN->setFixedWidth(72);
    LabelDrehzahlEinheit = neu(new QLabel(QStringLiteral("1/min"), Panel4), "LabelDrehzahlEinheit");
    p4->addWidget(LabelDrehzahl);
    p4->addWidget(SpinN);
    p4->addWidget(LabelDrehzahlEinheit);
    p4->addStretch();
    mitte->addWidget(Panel4);
    connect(SpinN, &QSpinBox::valueChanged, this, &TFrmSuche::SpinNChange);

    auto hinweisPanel = [&](TPanel*& panel, const char* name, QLabel*& zeile1, QLabel*& zeile2,
                            const char* text1, const char* text2) {
        panel = neu(new TPanel(this), name);
        auto* l = new QVBoxLayout(panel);
        l->setContentsMargins(6, 4, 6, 4);
        l->setSpacing(0);
        for (QLabel** z : {&zeile1, &zeile2}) {
            *z = new QLabel(panel);
            TagSetzen(*z, kEigeneFarbe);
            (*z)->setStyleSheet(QStringLiteral("QLabel { color: white; font-weight: bold; }"));
            l->addWidget(*z);
        }
        zeile1->setObjectName(QLatin1String(name) + QStringLiteral("Zeile1"));
        zeile2->setObjectName(QLatin1String(name) + QStringLiteral("Zeile2"));
        text(zeile1, text1);
        text(zeile2, text2);
        // The notes keep their room, so nothing moves when one comes or goes.
        QSizePolicy sp = panel->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        panel->setSizePolicy(sp);
        mitte->addWidget(panel);
    };
    mitte->addSpacing(4);
    hinweisPanel(Panel10, "Panel10", Panel10Zeile1, Panel10Zeile2,
                 QT_TRANSLATE_NOOP("TFrmSuche", "Fur Verflussigungstemperaturen unterhalb 20 C"),
                 QT_TRANSLATE_NOOP("TFrmSuche", "Leistungsdaten bitte anfragen."));
    hinweisPanel(Panel8, "Panel8", Panel8Zeile1, Panel8Zeile2,
                 QT_TRANSLATE_NOOP("TFrmSuche", "Kalteleistung zu gross"),
                 QT_TRANSLATE_NOOP("TFrmSuche", "Kein grosserer Verdichter verfugbar"));
    mitte->addStretch();

    // Right: the results.
    Panel1 = neu(new TPanel(this), "Panel1");
    TagSetzen(Panel1, 99);
    auto* p1 = new QVBoxLayout(Panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    stgSuche = neu(new QTableWidget(Panel1), "stgSuche");
    stgSuche->setColumnCount(2);
    stgSuche->setRowCount(1);
    stgSuche->verticalHeader()->hide();
    stgSuche->verticalHeader()->setDefaultSectionSize(kZeilenHoehe);
    stgSuche->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch); // two halves
    stgSuche->horizontalHeader()->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignTop);
    stgSuche->horizontalHeader()->setHighlightSections(false);
    stgSuche->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stgSuche->setSelectionBehavior(QAbstractItemView::SelectRows);
    stgSuche->setSelectionMode(QAbstractItemView::SingleSelection);
    stgSuche->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    stgSuche->setShowGrid(true);
    stgSuche->setItemDelegate(new ErgebnisDelegate(stgSuche));
    stgSuche->viewport()->setCursor(Qt::PointingHandCursor);
    QPalette gp = stgSuche->palette();
    gp.setColor(QPalette::Base, FensterBlau());
    stgSuche->setPalette(gp);
    hinweis(stgSuche, QT_TRANSLATE_NOOP("TFrmSuche", "Return oder Doppelklick fur nahere Informationen"));
    stgSuche->viewport()->installEventFilter(this);
    stgSuche->installEventFilter(this);
    connect(stgSuche, &QTableWidget::currentCellChanged, this, [this](int zeile) {
        if (!klick_ || zeile < 0) return;
        klick_ = false;
        BitBtn2Click();
    });
    connect(stgSuche, &QTableWidget::cellDoubleClicked, this, [this] { BitBtn2Click(); });
    p1->addWidget(stgSuche);
    BitBtn2 = neu(new QPushButton(Panel1), "BitBtn2");
    BitBtn2->hide();
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmSuche::BitBtn2Click);
    spalten->addWidget(Panel1, 1);
    spalten->addStretch(0); // takes the room of the results until they show

    // Buttons.
    auto* knoepfe = new QHBoxLayout;
    haupt->addLayout(knoepfe);
    OKBtn = neu(new QPushButton(this), "OKBtn");
    CancelBtn = neu(new QPushButton(this), "CancelBtn");
    BitBtn1 = neu(new QPushButton(this), "BitBtn1");
    BitBtn3 = neu(new QPushButton(this), "BitBtn3");
    const std::pair<QPushButton*, const char*> knopfTexte[] = {
        {OKBtn, QT_TRANSLATE_NOOP("TFrmSuche", "Suche starten")},
        {CancelBtn, QT_TRANSLATE_NOOP("TFrmSuche", "Zuruck")},
        {BitBtn1, QT_TRANSLATE_NOOP("TFrmSuche", "Hilfe")},
        {BitBtn3, QT_TRANSLATE_NOOP("TFrmSuche", "Suchergebnis drucken")},
    };
    for (const auto& [knopf, deutsch] : knopfTexte) {
        text(knopf, deutsch);
        hinweis(knopf, deutsch);
        knopf->setMinimumWidth(100);
    }
    OKBtn->setFont(fett);
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(CancelBtn);
    knoepfe->addWidget(BitBtn1);
    knoepfe->addStretch();
    knoepfe->addWidget(BitBtn3);
    connect(OKBtn, &QPushButton::clicked, this, &TFrmSuche::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TFrmSuche::CancelBtnClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmSuche::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFrmSuche::BitBtn3Click);
}

void TFrmSuche::retranslateUi() {
    setWindowTitle(Uebersetzt(QT_TRANSLATE_NOOP("TFrmSuche", "Suchkriterien")));
    for (const auto& [w, deutsch] : texte_) {
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(Uebersetzt(deutsch));
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(Uebersetzt(deutsch));
    }
    for (const auto& [w, deutsch] : hinweise_)
        w->setToolTip(Uebersetzt(deutsch));
    gridKopfSetzen();
    // The two family panels share their place: as wide as the wider one needs without wrapping
    // (up to a limit), so that the columns beside them stay where they are when the mode changes.
    QList<QLabel*> umbrechend = Panel7->findChildren<QLabel*>();
    umbrechend += Panel6->findChildren<QLabel*>();
    for (QLabel* l : umbrechend)
        l->setWordWrap(false);
    for (TPanel* p : {Panel7, Panel6})
        p->setMinimumWidth(0);
    const int breite =
        std::min(kFamilienBreite, std::max(Panel7->sizeHint().width(), Panel6->sizeHint().width()));
    for (QLabel* l : umbrechend)
        l->setWordWrap(true);
    for (TPanel* p : {Panel7, Panel6}) {
        p->setMinimumWidth(breite);
        p->setMaximumWidth(kFamilienBreite);
    }
}

void TFrmSuche::gridKopfSetzen() {
    stgSuche->setHorizontalHeaderLabels({Uebersetzt(kTyp), LeistungsKopf(Einheiten)});
}

void TFrmSuche::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    TOForm::changeEvent(e);
}

void TFrmSuche::showEvent(QShowEvent* e) {
    TOForm::showEvent(e);
    if (e->spontaneous()) return;
    if (menue_ && menue_->FrmEinheiten())
        connect(menue_->FrmEinheiten(), &TFrmEinheiten::EinheitenGeaendert, this,
                &TFrmSuche::einheitenGeaendert, Qt::UniqueConnection);
    Anzeigen();
    (rbSatz->isChecked() ? rbSatz : rbVerdichter)->setFocus();
}

void TFrmSuche::einheitenGeaendert() {
    EinhLabelsSetzen(this);
    gridKopfSetzen();
}

void TFrmSuche::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        CancelBtnClick();
        return;
    }
    if (e->key() == Qt::Key_F1) {
        BitBtn1Click();
        return;
    }
    TOForm::keyPressEvent(e);
}

bool TFrmSuche::eventFilter(QObject* o, QEvent* e) {
    if (menue_ && o == menue_->Suchbereich && e->type() == QEvent::Resize) {
        setGeometry(menue_->Suchbereich->rect());
    } else if (o == stgSuche->viewport() && e->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) klick_ = true;
    } else if (o == stgSuche->viewport() && e->type() == QEvent::MouseButtonRelease) {
        klick_ = false; // a click on the row that was already selected opens nothing
    } else if (o == stgSuche && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            BitBtn2Click();
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonRelease && beschriftungen_.contains(o)) {
        QCheckBox* k = beschriftungen_.value(o);
        if (k->isEnabled()) k->click();
    }
    return TOForm::eventFilter(o, e);
}

bool TFrmSuche::fahrenheit() const {
    return Einheiten.CommittedTemperatureIndex() == 1;
}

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
    for (const auto& [k, flag] : kaestchen_)
        k->setChecked(f.*flag);
}

QString TFrmSuche::Kaeltemittel() const {
    const QList<QListWidgetItem*> s = KMListe->selectedItems();
    return s.isEmpty() ? QString() : s.front()->text();
}

void TFrmSuche::kaeltemittelWaehlen(const QString& text) {
    const QList<QListWidgetItem*> treffer = KMListe->findItems(text, Qt::MatchExactly);
    if (!treffer.isEmpty()) KMListe->setCurrentItem(treffer.front());
}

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
    return SuchFeld::Q0;
}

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
        f.RBCW = false;
        f.verbundtoo = false;
        familienSetzen(f);
        chkq0->setChecked(w.Chkq0);
        // The stored item numbers count in the list of the stored mode and families.
        ModusClick();
        KMListe->clearSelection();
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
        SpinN->setValue(w.Drehzahl);
        drehzahlPanelRegel();
        SpinNChange();
    } else {
        rbVerdichter->setChecked(true);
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
    t0Change();
    tcChange();
}

void TFrmSuche::ModusClick() {
    const QString gemerkt = Kaeltemittel();
    KMListe->clear();
    const bool aggregate = rbSatz->isChecked();
    Panel7->setVisible(!aggregate);
    Panel6->setVisible(aggregate);
    temperaturBeschriftung(aggregate);
    RBJ->setEnabled(!aggregate);
    verbundtoo->setEnabled(!aggregate);
    KMListe->addItems(KaeltemittelGrundliste(aggregate));
    if (aggregate) AggregatFamilieClick(nullptr);
    QStringList liste;
    for (int i = 0; i < KMListe->count(); ++i)
        liste << KMListe->item(i)->text();
    kaeltemittelWaehlen(KaeltemittelNachModuswechsel(liste, gemerkt));
    KaeltemittelListeAufbauen();
    drehzahlPanelRegel();
    frequenzPanelRegel();
    SpinNChange();
}

void TFrmSuche::VerdichterFamilieClick(QCheckBox* kaestchen) {
    TFamilien f = familien();
    if (auto flag = mitglied(kaestchen)) VerdichterFamilieGeklickt(f, flag);
    familienSetzen(f);
    frequenzPanelRegel();
    drehzahlPanelRegel();
    SpinNChange();
    KaeltemittelListeAufbauen();
    tcChange();
}

void TFrmSuche::AggregatFamilieClick(QCheckBox* kaestchen) {
    TFamilien f = familien();
    if (auto flag = kaestchen ? mitglied(kaestchen) : nullptr) AggregatFamilieGeklickt(f, flag);
    familienSetzen(f);
    if (const auto luft = LufteintrittNachAggregatFamilien(f)) temperaturBeschriftung(*luft);
    drehzahlPanelZeigen(f.RBJRX);
    Panel3->setVisible(!f.RBJRX);
    if (kaestchen) SpinNChange();
    KaeltemittelListeAufbauen();
    tcChange();
}

void TFrmSuche::KaeltemittelListeAufbauen() {
    const QString gemerkt = Kaeltemittel();
    const QStringList liste = KaeltemittelListe({rbSatz->isChecked(), familien()});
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
    if (!sichtbar) SpinN->setValue(kNormDrehzahl);
}

void TFrmSuche::drehzahlPanelRegel() {
    drehzahlPanelZeigen(DrehzahlPanelSichtbar({rbSatz->isChecked(), familien()}));
}

void TFrmSuche::SpinNChange() {
    const TDrehzahlBereich b = DrehzahlGrenzen({rbSatz->isChecked(), familien()});
    SpinN->setRange(b.min, b.max);
    Vorgaben.Drehzahl = SpinN->value();
}

void TFrmSuche::KMListeClick() {
    tcChange();
}

void TFrmSuche::t0Change() {
    tcChange();
}

void TFrmSuche::tcChange() {
    Panel10->setVisible(
        Panel10Sichtbar(!lufteintritt_, tc->text(), fahrenheit(), familien(), Kaeltemittel()));
}

void TFrmSuche::FeldVerlassen(TOEdit* feld) {
    const QString neu = FeldPruefen(feldVon(feld), feld->text(), Einheiten);
    if (neu != feld->text()) feld->setText(neu);
}

void TFrmSuche::SpinClick(TOEdit* feld, int schritt) {
    feld->setText(FeldSpin(feldVon(feld), feld->text(), schritt, Einheiten));
}

void TFrmSuche::OKBtnClick() {
    for (TOEdit* f : {Q0, t0, tc, ts, dtu})
        if (f->AsFloat() == 0) f->setText(QStringLiteral("0"));
    Panel8->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    gridKopfSetzen();
    stgSuche->setRowCount(1);
    stgSuche->setItem(0, 0, new QTableWidgetItem);
    stgSuche->setItem(0, 1, new QTableWidgetItem);

    QString fehler;
    try {
        // What the page shows goes to search.ini in °C, K and kW; the language fields stay.
        TSuchwerte w;
        w.Aggregate = rbSatz->isChecked();
        const int km = KMListe->currentRow();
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
        SuchwerteSchreiben(pfad, SuchwerteKodieren(w, SuchwerteLesen(pfad).value_or(QByteArray())));

        TSuchAnfrage a;
        a.Familien = w.Familien;
        a.Kaeltemittel = QStringList{KaeltemittelEintrag(Kaeltemittel())};
        a.Leistung = SuchZahl(w.Leistung);
        a.T0 = SuchZahl(w.T0);
        a.Tc = SuchZahl(w.Tc);
        a.SuctionGasTemp = SuchZahl(w.Ts);
        a.Subcooling = SuchZahl(w.Dtu);
        a.MitLeistung = w.Chkq0;
        a.Hz60 = w.Hz60;
        a.Speed = SpinN->value();
        a.Frequency = w.Hz60 ? 60 : 50;
        Vorgaben.Drehzahl = SpinN->value();
        Vorgaben.t0 = a.T0;
        Vorgaben.tsaug = a.SuctionGasTemp;
        Vorgaben.tu = a.Subcooling;
        if (!dm_ || !stoff_)
            throw SelkonError(QStringLiteral("No product tables or property service to search with."));
        if (!w.Aggregate) {
            Vorgaben.tc = a.Tc;
            a.Chart = &SucheOChart;
            SearchCompressors(*dm_, *stoff_, a, Ergebnisse);
        } else {
            // The second temperature is the air inlet temperature of the units.
            Vorgaben.tle = a.Tc;
            Vorgaben.tc = a.Tc;
            SearchCondensingUnits(*dm_, *stoff_, a, Ergebnisse);
            if (w.Familien.RBVQMR || w.Familien.RBVQNR || w.Familien.RBJRX) {
                a.Chart = &SucheOChart;
                SaetzeSuchen(*dm_, *stoff_, a, Ergebnisse);
            }
        }
    } catch (const SelkonError& e) {
        fehler = e.message();
    }
    if (fehler.isEmpty()) {
        Sortieren();
        Panel1->show();
        stgSuche->setFocus();
        // The grid has its height only now that it shows.
        QTimer::singleShot(0, this, [this] { stgSuche->verticalScrollBar()->setValue(oben_ - 1); });
    }
    QApplication::restoreOverrideCursor();
    if (!fehler.isEmpty()) FehlerZeigen(fehler);
}

void TFrmSuche::Sortieren() {
    double gewuenscht = 0;
    FeldZahl(Q0->text(), &gewuenscht);
    double t0Celsius = 0;
    FeldZahl(t0->text(), &t0Celsius);
    if (fahrenheit()) t0Celsius = FahrenheitToCelsius(t0Celsius);
    const TErgebnisAnzeige a = ::Sortieren(Ergebnisse, gewuenscht, t0Celsius, Einheiten);

    const QSignalBlocker sperre(stgSuche);
    stgSuche->clearContents();
    stgSuche->setRowCount(std::max<int>(1, static_cast<int>(a.Zeilen.size())));
    for (int r = 0; r < stgSuche->rowCount(); ++r) {
        const bool da = r < static_cast<int>(a.Zeilen.size());
        stgSuche->setItem(r, 0, new QTableWidgetItem(da ? a.Zeilen[r].Typ : QString()));
        stgSuche->setItem(r, 1, new QTableWidgetItem(da ? a.Zeilen[r].Leistung : QString()));
    }
    Panel8->setVisible(a.Panel8);
    stgSuche->setCurrentCell(a.Gewaehlt - 1, 0);
    oben_ = a.Oben;
    stgSuche->verticalScrollBar()->setValue(oben_ - 1);
}

void TFrmSuche::CancelBtnClick() {
    Panel1->hide();
    if (menue_) menue_->SuchbereichVerlassen();
}

void TFrmSuche::BitBtn1Click() {
    HilfeZeigen(kHilfeThema);
}

void TFrmSuche::BitBtn2Click() {
    if (Ergebnisse.Anzahl <= 0 || !dm_) return;
    const int zeile = std::max(0, stgSuche->currentRow());
    const QTableWidgetItem* typ = stgSuche->item(zeile, 0);
    const TTechnikWahl wahl{zeile + 1, typ ? typ->text() : QString(), rbSatz->isChecked(),
                            rb60Hz->isChecked(), SpinN->value()};
    try {
        aufruf_ = TechnikAufrufVorbereiten(*dm_, Ergebnisse, wahl, Vorgaben, Einheiten);
    } catch (const SelkonError& e) {
        FehlerZeigen(e.message());
        return;
    }
    aufruf_.NeuesFenster = FensterNeu;
    if (TechnikFensterOeffnen) {
        TechnikFensterOeffnen(aufruf_);
        FensterNeu = false;
    }
}

void TFrmSuche::BitBtn3Click() {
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
    SuchergebnisDrucken(this, kopf, zeilen, Uebersetzt(QT_TRANSLATE_NOOP("TFrmSuche", "Seite")));
}
