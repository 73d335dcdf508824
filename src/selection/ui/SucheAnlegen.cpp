// The construction of the search page, by its areas: families, operating conditions, results and
// buttons.
#include "Suche.h"

#include "Aufbau.h"
#include "Fehler.h"
#include "GridDelegate.h"
#include "OEdit.h"
#include "OSpinEdit.h"
#include "SpinKnopf.h"
#include "Suchseite.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Height in pixels set as the grid's default row size, so rows added later for results take it
// without a call for each row.
constexpr int kZeilenHoehe = 20;

// Makes a wrapping heading label under the given parent. It has no text yet: the caller sets that
// through texte_ once the label's pointer has been stored.
QLabel* Ueberschrift(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    TagSetzen(l, FarbeEigen);
    l->setStyleSheet(UeberschriftStil());
    return l;
}

} // namespace

// Works on a copy of the page's font and switches on bold alone, so family and size match the page
// at the time of the call and the page's own font stays as it is.
QFont TFrmSuche::fett() const {
    QFont f = font();
    f.setBold(true);
    return f;
}

// Builds the page once. A second run would try to give the widget another main layout and would
// enter the family boxes in kaestchen_ again. The helpers fill the member pointers declared in the
// header, so a handler that uses them can run only after this. The call order fixes the places:
// the columns from left to right, then the button row below them, while the stretch of 1 gives
// spare height to the columns.
void TFrmSuche::anlegen() {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(8, 6, 8, 6);
    haupt->setSpacing(6);
    auto* spalten = new QHBoxLayout;
    spalten->setSpacing(10);
    haupt->addLayout(spalten, 1);

    // The two input columns keep their width whether the results show or not.
    auto spalte = [&](const char* name) {
        auto* w = Benannt(new QWidget(this), name);
        // With Maximum the size hint is also the upper limit, so a column never takes spare width.
        // That width goes to the results or to the stretch beside them.
        w->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(4);
        spalten->addWidget(w);
        return l;
    };
    anlegenFamilien(spalte("SpalteFamilien"));
    anlegenBedingungen(spalte("SpalteBedingungen"));
    anlegenErgebnisse(spalten);
    anlegenKnoepfe(haupt);
}

// Left: mode and families.
void TFrmSuche::anlegenFamilien(QVBoxLayout* links) {
    LabelSuchen = Benannt(new QLabel(this), "LabelSuchen");
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools and returns it unchanged.
    // The translation happens through texte_, which is built with the same context name,
    // TFrmSuche. With another context here, the lookup would not find the marked text.
    texte_.Text(LabelSuchen, QT_TRANSLATE_NOOP("TFrmSuche", "Suchen nach:"));
    LabelSuchen->setFont(fett());
    links->addWidget(LabelSuchen);
    auto* modus = new QHBoxLayout;
    rbVerdichter = Benannt(new QRadioButton(this), "rbVerdichter");
    rbSatz = Benannt(new QRadioButton(this), "rbSatz");
    texte_.Text(rbVerdichter, QT_TRANSLATE_NOOP("TFrmSuche", "Verdichter"));
    texte_.Text(rbSatz, QT_TRANSLATE_NOOP("TFrmSuche", "Aggregate"));
    // Radio buttons with the same parent exclude each other. These two are children of the page
    // and the frequency pair are children of Panel3, so the two choices do not disturb each other.
    rbVerdichter->setChecked(true);
    modus->addWidget(rbVerdichter);
    modus->addWidget(rbSatz);
    modus->addStretch();
    links->addLayout(modus);
    // A changed mode or family makes the shown results stale.
    for (QRadioButton* r : {rbVerdichter, rbSatz})
        connect(r, &QRadioButton::clicked, this, Aktion(this, [this] {
                    // The signal clicked also comes when the button already chosen is clicked
                    // again, so the results go then too. It does not come from setChecked, so
                    // setting the mode in code runs neither of these calls.
                    ErgebnisseLoeschen();
                    ModusClick();
                }));

    // One family row as data. `kaestchen` is the address of the page member that receives the new
    // box, `name` its object name, `kurz` the fixed short form on the box, `text` the translatable
    // description beside it, and `flag` the TFamilien member the box stands for.
    struct Familie {
        QCheckBox** kaestchen;
        const char* name;
        const char* kurz;
        const char* text;
        bool TFamilien::*flag;
    };
    // Builds a family panel from tables: a heading for each group, then its boxes, then a gap. For
    // Panel7 the first heading is in row 0, its six boxes in rows 1 to 6 and the gap in row 7; the
    // second heading follows in row 8, its three boxes in rows 9 to 11 and the last gap in row 12.
    auto familienPanel = [&](TPanel*& panel, const char* name,
                             std::initializer_list<std::pair<QLabel**, const char*>> koepfe,
                             std::initializer_list<std::initializer_list<Familie>> gruppen, bool verdichter) {
        panel = Benannt(new TPanel(this), name);
        TagSetzen(panel, FarbeFensterblau);
        auto* g = new QGridLayout(panel);
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(1);
        g->setColumnStretch(1, 1);
        int zeile = 0;
        // Headings and groups are walked side by side without an end check on the headings. There
        // must be at least as many headings as groups, in the same order.
        auto kopf = koepfe.begin();
        for (const auto& gruppe : gruppen) {
            *kopf->first = Ueberschrift(panel, QString::fromLatin1(kopf->second));
            g->addWidget(*kopf->first, zeile++, 0, 1, 2);
            ++kopf;
            for (const Familie& f : gruppe) {
                auto* k = new QCheckBox(QString::fromLatin1(f.kurz), panel);
                k->setObjectName(QLatin1String(f.name));
                *f.kaestchen = k;
                // Pairs the box with its flag, so that code going over kaestchen_ can carry values
                // between the boxes and a TFamilien without naming each family. A new family in
                // the tables is entered here by itself.
                kaestchen_.emplace_back(k, f.flag);
                g->addWidget(k, zeile, 0);
                // The row number is advanced only here, after the box has used it, so the box and
                // its text share a row.
                g->addWidget(beschriftung(k, f.text), zeile++, 1);
                // The choice of handler is made now, while the panel is built. The connected
                // lambdas hold `this` and `k` by value, because the locals of this function are
                // gone when a click arrives.
                if (verdichter)
                    connect(k, &QCheckBox::clicked, this, Aktion(this, [this, k] {
                                ErgebnisseLoeschen();
                                VerdichterFamilieClick(k);
                            }));
                else
                    connect(k, &QCheckBox::clicked, this, Aktion(this, [this, k] {
                                ErgebnisseLoeschen();
                                AggregatFamilieClick(k);
                            }));
            }
            // An empty row of 4 pixels closes the group. It needs a row number of its own, or the
            // next heading would land in it.
            g->setRowMinimumHeight(zeile++, 4);
        }
        links->addWidget(panel);
    };
    // The inner lists follow the order of the headings: semi-hermetic first, then open. RBQN and
    // RB84 both show "QN", so the short form does not identify a box; the object name and the flag
    // do.
    familienPanel(
        Panel7, "Panel7", {{&LabelHalbhermetisch, "LabelHalbhermetisch"}, {&LabelOffen, "LabelOffen"}},
        {{{&RBQN, "RBQN", "QN", QT_TRANSLATE_NOOP("TFrmSuche", "sauggasgekühlt"), &TFamilien::RBQN},
          {&RBQM, "RBQM", "QM", QT_TRANSLATE_NOOP("TFrmSuche", "luftgekühlt"), &TFamilien::RBQM},
          {&RB84, "RB84", "QN", QT_TRANSLATE_NOOP("TFrmSuche", "8/4-polig sauggasgekühlt"), &TFamilien::RB84},
          {&rbQNW, "rbQNW", "QNW", QT_TRANSLATE_NOOP("TFrmSuche", "zweistufig sauggasgekühlt"),
           &TFamilien::rbQNW},
          {&RBUQN, "RBUQN", "UQN", QT_TRANSLATE_NOOP("TFrmSuche", "Duplex sauggasgekühlt"),
           &TFamilien::RBUQN},
          {&RBUQM, "RBUQM", "UQM", QT_TRANSLATE_NOOP("TFrmSuche", "Duplex luftgekühlt"), &TFamilien::RBUQM}},
         {{&RBJ, "RBJ", "J", QT_TRANSLATE_NOOP("TFrmSuche", "einstufig"), &TFamilien::RBJ},
          {&RBWY, "RBWY", "WY", QT_TRANSLATE_NOOP("TFrmSuche", "zweistufig"), &TFamilien::RBWY},
          {&RBW, "RBW", "W", QT_TRANSLATE_NOOP("TFrmSuche", "Fahrzeugverdichter"), &TFamilien::RBW}}},
        true);
    // The heading labels are created inside familienPanel, so their texts can be set only after
    // that call. Before it the pointers are still null.
    texte_.Text(LabelHalbhermetisch, QT_TRANSLATE_NOOP("TFrmSuche", "Halbhermetische Verdichter"));
    texte_.Text(LabelOffen, QT_TRANSLATE_NOOP("TFrmSuche", "Offene Verdichter"));
    familienPanel(
        Panel6, "Panel6",
        {{&LabelVerdichtersaetze, "LabelVerdichtersaetze"},
         {&LabelVerfluessigungssaetze, "LabelVerfluessigungssaetze"},
         {&LabelOffeneSaetze, "LabelOffeneSaetze"}},
        {{{&RBVQNR, "RBVQNR", "VQN", QT_TRANSLATE_NOOP("TFrmSuche", "mit Sammler"), &TFamilien::RBVQNR},
          {&RBVQMR, "RBVQMR", "VQM", QT_TRANSLATE_NOOP("TFrmSuche", "mit Sammler"), &TFamilien::RBVQMR}},
         {{&RBVQNL, "RBVQNL", "VQN", QT_TRANSLATE_NOOP("TFrmSuche", "luftgekühlt"), &TFamilien::RBVQNL},
          {&RBVQML, "RBVQML", "VQM", QT_TRANSLATE_NOOP("TFrmSuche", "luftgekühlt"), &TFamilien::RBVQML}},
         {{&RBJRX, "RBJRX", "JRX", QT_TRANSLATE_NOOP("TFrmSuche", "Verdichtersätze"), &TFamilien::RBJRX}}},
        false);
    texte_.Text(LabelVerdichtersaetze, QT_TRANSLATE_NOOP("TFrmSuche", "Halbhermetische Verdichtersätze"));
    texte_.Text(LabelVerfluessigungssaetze,
                QT_TRANSLATE_NOOP("TFrmSuche", "Halbhermetische Verflüssigungssätze"));
    texte_.Text(LabelOffeneSaetze, QT_TRANSLATE_NOOP("TFrmSuche", "Offene Verdichtersätze"));
    links->addStretch();

    // Boxes and the type field without a place on the page.
    RBCW = Benannt(new QCheckBox(this), "RBCW");
    verbundtoo = Benannt(new QCheckBox(this), "verbundtoo");
    chkq0 = Benannt(new QCheckBox(this), "chkq0");
    chktyp = Benannt(new QCheckBox(this), "chktyp");
    vTyp = Benannt(new QLineEdit(this), "vTyp");
    // Of the hidden boxes this one alone starts checked. It and chktyp are not entered in
    // kaestchen_, as they have no TFamilien flag there, unlike RBCW and verbundtoo.
    chkq0->setChecked(true);
    kaestchen_.emplace_back(RBCW, &TFamilien::RBCW);
    kaestchen_.emplace_back(verbundtoo, &TFamilien::verbundtoo);
    // Without a layout these children would appear in the top left corner of the page as soon as
    // it is shown, so they are hidden explicitly.
    for (QWidget* w : std::initializer_list<QWidget*>{RBCW, verbundtoo, chkq0, chktyp, vTyp})
        w->hide();
}

// Middle: refrigerant, operating conditions, frequency or speed, notes.
void TFrmSuche::anlegenBedingungen(QVBoxLayout* mitte) {
    anlegenKaeltemittel(mitte);
    mitte->addSpacing(6);
    anlegenFelder(mitte);
    anlegenFrequenz(mitte);
    anlegenDrehzahl(mitte);
    mitte->addSpacing(4);
    anlegenHinweise(mitte);
    mitte->addStretch();
}

// The refrigerant list.
void TFrmSuche::anlegenKaeltemittel(QVBoxLayout* mitte) {
    LabelKaeltemittel = Benannt(new QLabel(this), "LabelKaeltemittel");
    texte_.Text(LabelKaeltemittel, QT_TRANSLATE_NOOP("TFrmSuche", "Kältemittel:"));
    LabelKaeltemittel->setFont(fett());
    mitte->addWidget(LabelKaeltemittel);
    KMListe = Benannt(new QListWidget(this), "KMListe");
    KMListe->setSelectionMode(QAbstractItemView::SingleSelection);
    // Two columns: the items run down and wrap into the second column.
    KMListe->setFlow(QListView::TopToBottom);
    KMListe->setWrapping(true);
    KMListe->setResizeMode(QListView::Adjust);
    KMListe->setUniformItemSizes(true);
    // Wrapped columns extend sideways. A horizontal scroll bar would take height from the list,
    // and with it one of the four rows.
    KMListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KMListe->setGridSize(QSize(125, 19));
    // Room for eight items: two columns of 125 make 250 of the 256 pixels in width, four rows of
    // 19 make 76 of the 82 in height. Changing the grid size means changing these numbers too.
    KMListe->setFixedSize(256, 4 * 19 + 6);
    mitte->addWidget(KMListe);
    // The signal reports changes of the selection made in code as well as by the user, so
    // KMListeClick also runs when the program selects a refrigerant.
    connect(KMListe, &QListWidget::itemSelectionChanged, this, Aktion(this, &TFrmSuche::KMListeClick));
}

// The capacity and the operating conditions: caption, field, spin button and unit in a row.
void TFrmSuche::anlegenFelder(QVBoxLayout* mitte) {
    auto* felder = new QGridLayout;
    felder->setHorizontalSpacing(4);
    felder->setVerticalSpacing(5);
    mitte->addLayout(felder);
    // One input row as data: the addresses of the three members to fill, their object names, and
    // the tag of the unit label.
    struct Feld {
        TOEdit** edit;
        const char* name;
        TSpinKnopf** spin;
        const char* spinName;
        QLabel** einheit;
        const char* einheitName;
        int tag;
    };
    // The position in this table is also the grid row and the index into `beschriftungen` below. A
    // row added or moved here has to be added or moved there, and the loop's count of five has to
    // follow.
    const Feld feldDefs[] = {
        {&Q0, "Q0", &SpinQ0, "SpinQ0", &EinheitQ0, "EinheitQ0", 3},
        {&t0, "t0", &SpinT0, "SpinT0", &EinheitT0, "EinheitT0", 5},
        {&tc, "tc", &SpinTc, "SpinTc", &EinheitTc, "EinheitTc", 5},
        {&ts, "ts", &SpinTS, "SpinTS", &EinheitTs, "EinheitTs", 5},
        {&dtu, "dtu", &SpinDTU, "SpinDTU", &EinheitDtu, "EinheitDtu", 6},
    };
    LabelQ0 = Benannt(new QLabel(this), "LabelQ0");
    LabelT0 = Benannt(new QLabel(this), "LabelT0");
    LabelTc = Benannt(new QLabel(this), "LabelTc");
    LabelTle = Benannt(new QLabel(this), "LabelTle");
    LabelTs = Benannt(new QLabel(this), "LabelTs");
    LabelDtu = Benannt(new QLabel(this), "LabelDtu");
    texte_.Text(LabelQ0, QT_TRANSLATE_NOOP("TFrmSuche", "Kälteleistung:"));
    texte_.Text(LabelT0, QT_TRANSLATE_NOOP("TFrmSuche", "Verdampfungstemperatur:"));
    texte_.Text(LabelTc, QT_TRANSLATE_NOOP("TFrmSuche", "Verflüssigungstemperatur:"));
    texte_.Text(LabelTle, QT_TRANSLATE_NOOP("TFrmSuche", "Lufteintrittstemperatur:"));
    texte_.Text(LabelTs, QT_TRANSLATE_NOOP("TFrmSuche", "Sauggastemperatur:"));
    texte_.Text(LabelDtu, QT_TRANSLATE_NOOP("TFrmSuche", "Unterkühlung:"));
    // LabelTle is left out because it has no field of its own: it shares the row of tc and is
    // placed after the loop.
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
        // The unit labels have no text yet and their units can change. The minimum width keeps the
        // column from shrinking with a short or empty unit.
        u->setMinimumWidth(38);
        *f.einheit = u;
        felder->addWidget(beschriftungen[i], i, 0);
        felder->addWidget(e, i, 1);
        felder->addWidget(s, i, 2);
        felder->addWidget(u, i, 3);
        // The signal comes when the field loses the focus and also on Enter. `e` is captured by
        // value, since the loop variable ends with each pass.
        connect(e, &QLineEdit::editingFinished, this, Aktion(this, [this, e] { FeldVerlassen(e); }));
        // Enter in a field starts the search with the field's text checked as on leaving it.
        connect(e, &TOEdit::EingabeTaste, this, Aktion(this, [this, e] {
                    FeldVerlassen(e);
                    OKBtnClick();
                }));
        // The step arrives with the signal, so this lambda takes it as an argument and calls
        // Ausfuehren itself. Aktion serves the connections here whose handler needs no argument.
        connect(s, &TSpinKnopf::Geklickt, this,
                [this, e](int schritt) { Ausfuehren(this, [&] { SpinClick(e, schritt); }); });
    }
    // Row 2 is the row of tc in feldDefs. If tc moves in that table, this number has to move with
    // it.
    felder->addWidget(LabelTle, 2, 0); // at the place of the condensing temperature, one of them shows
    // Column 4 is empty and takes the spare width, so caption, field, button and unit stay
    // together on the left.
    felder->setColumnStretch(4, 1);
    texte_.Hinweis(Q0, QT_TRANSLATE_NOOP("TFrmSuche", "Gewünschte Kälteleistung eingeben"));
    ts->setToolTip(QStringLiteral("toh"));
    dtu->setToolTip(QStringLiteral("dtu"));
    // textChanged is also sent when code sets the text, not only on typing. The two handlers
    // therefore run as well when the page writes these fields itself, for instance after a change
    // of units.
    connect(t0, &QLineEdit::textChanged, this, Aktion(this, &TFrmSuche::t0Change));
    connect(tc, &QLineEdit::textChanged, this, Aktion(this, &TFrmSuche::tcChange));
    tc->installEventFilter(this);
}

// The mains frequency, 50 or 60 Hz.
void TFrmSuche::anlegenFrequenz(QVBoxLayout* mitte) {
    Panel3 = Benannt(new TPanel(this), "Panel3");
    TagSetzen(Panel3, FarbeFensterblau);
    auto* p3 = new QHBoxLayout(Panel3);
    p3->setContentsMargins(0, 2, 0, 2);
    LabelFrequenz = Benannt(new QLabel(Panel3), "LabelFrequenz");
    texte_.Text(LabelFrequenz, QT_TRANSLATE_NOOP("TFrmSuche", "Frequenz:"));
    // The parent is Panel3, not the page. As direct children of the page the two would join the
    // group of rbVerdichter and rbSatz, and choosing a frequency would clear the mode.
    rb50Hz = Benannt(new QRadioButton(QStringLiteral("50 Hz"), Panel3), "rb50Hz");
    rb60Hz = Benannt(new QRadioButton(QStringLiteral("60 Hz"), Panel3), "rb60Hz");
    rb50Hz->setChecked(true);
    p3->addWidget(LabelFrequenz);
    p3->addWidget(rb50Hz);
    p3->addWidget(rb60Hz);
    p3->addStretch();
    mitte->addWidget(Panel3);
}

// The speed in 1/min.
void TFrmSuche::anlegenDrehzahl(QVBoxLayout* mitte) {
    Panel4 = Benannt(new TPanel(this), "Panel4");
    TagSetzen(Panel4, FarbeFensterblau);
    auto* p4 = new QHBoxLayout(Panel4);
    p4->setContentsMargins(0, 2, 0, 2);
    LabelDrehzahl = Benannt(new QLabel(Panel4), "LabelDrehzahl");
    texte_.Text(LabelDrehzahl, QT_TRANSLATE_NOOP("TFrmSuche", "Drehzahl:"));
    SpinN = Benannt(new TOSpinEdit(Panel4), "SpinN");
    // The range has to be set before the value. A new spin box ends at 99 and would cut a higher
    // speed down to that.
    SpinN->setRange(0, 1800);
    SpinN->setValue(kNormDrehzahl);
    SpinN->setFixedWidth(72);
    LabelDrehzahlEinheit = Benannt(new QLabel(QStringLiteral("1/min"), Panel4), "LabelDrehzahlEinheit");
    p4->addWidget(LabelDrehzahl);
    p4->addWidget(SpinN);
    p4->addWidget(LabelDrehzahlEinheit);
    p4->addStretch();
    mitte->addWidget(Panel4);
    // Connected after the starting value has been set, so building the page does not run
    // SpinNChange. Later changes run it, whether they come from the user or from code.
    connect(SpinN, &QSpinBox::valueChanged, this, Aktion(this, &TFrmSuche::SpinNChange));
}

// The two notes under the conditions (capacity too large, condensing temperature below 20 °C).
void TFrmSuche::anlegenHinweise(QVBoxLayout* mitte) {
    // Builds a note of two lines. The panel and both labels are passed as references to the page's
    // pointers, so the lambda fills the members directly.
    auto hinweisPanel = [&](TPanel*& panel, const char* name, QLabel*& zeile1, QLabel*& zeile2,
                            const char* text1, const char* text2) {
        panel = Benannt(new TPanel(this), name);
        auto* l = new QVBoxLayout(panel);
        l->setContentsMargins(6, 4, 6, 4);
        l->setSpacing(0);
        for (QLabel** z : {&zeile1, &zeile2}) {
            *z = new QLabel(panel);
            TagSetzen(*z, FarbeEigen);
            (*z)->setStyleSheet(QStringLiteral("QLabel { color: white; font-weight: bold; }"));
            l->addWidget(*z);
        }
        // Names the lines after their panel, for example "Panel10" gives "Panel10Zeile1". This has
        // to follow the loop, which creates the labels.
        zeile1->setObjectName(QLatin1String(name) + QStringLiteral("Zeile1"));
        zeile2->setObjectName(QLatin1String(name) + QStringLiteral("Zeile2"));
        texte_.Text(zeile1, text1);
        texte_.Text(zeile2, text2);
        // The notes keep their room, so nothing moves when one comes or goes.
        QSizePolicy sp = panel->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        panel->setSizePolicy(sp);
        mitte->addWidget(panel);
    };
    // Placed first, so this note stands above the one on capacity.
    hinweisPanel(Panel10, "Panel10", Panel10Zeile1, Panel10Zeile2,
                 QT_TRANSLATE_NOOP("TFrmSuche", "Für Verflüssigungstemperaturen unterhalb 20 °C"),
                 QT_TRANSLATE_NOOP("TFrmSuche", "Leistungsdaten bitte anfragen."));
    hinweisPanel(Panel8, "Panel8", Panel8Zeile1, Panel8Zeile2,
                 QT_TRANSLATE_NOOP("TFrmSuche", "Kälteleistung zu groß"),
                 QT_TRANSLATE_NOOP("TFrmSuche", "Kein größerer Verdichter verfügbar"));
}

// Right: the results.
void TFrmSuche::anlegenErgebnisse(QHBoxLayout* spalten) {
    Panel1 = Benannt(new TPanel(this), "Panel1");
    TagSetzen(Panel1, FarbeFensterblau);
    auto* p1 = new QVBoxLayout(Panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    LabelErgebnis = Benannt(new QLabel(Panel1), "LabelErgebnis");
    LabelErgebnis->setWordWrap(true);
    LabelErgebnis->setFont(fett());
    LabelErgebnis->setContentsMargins(4, 4, 4, 4);
    LabelErgebnis->hide();
    p1->addWidget(LabelErgebnis);
    stgSuche = Benannt(new QTableWidget(Panel1), "stgSuche");
    stgSuche->setColumnCount(2);
    stgSuche->setRowCount(1);
    stgSuche->verticalHeader()->hide();
    stgSuche->verticalHeader()->setDefaultSectionSize(kZeilenHoehe);
    // The stretch mode shares the width equally between the two columns and keeps the user from
    // dragging them.
    stgSuche->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch); // two halves
    stgSuche->horizontalHeader()->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignTop);
    stgSuche->horizontalHeader()->setHighlightSections(false);
    stgSuche->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stgSuche->setSelectionBehavior(QAbstractItemView::SelectRows);
    stgSuche->setSelectionMode(QAbstractItemView::SingleSelection);
    // Scrolling goes by whole rows, so the scroll bar's value is a row number and the top row is
    // never cut. That suits oben_, which keeps the first visible row as a number.
    stgSuche->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    stgSuche->setShowGrid(true);
    // Odd grid rows (counted from the header) in the window colour, the selected row in the
    // title-bar colour.
    TGridDelegate::Regeln zellen;
    // The delegate counts table rows from 0 without the header, so table rows 0, 2 and 4 are grid
    // rows 1, 3 and 5.
    zellen.fensterfarbe = [](int zeile) { return zeile % 2 == 0; };
    // A view does not take ownership of its delegate. The table as parent deletes it.
    stgSuche->setItemDelegate(new TGridDelegate(zellen, stgSuche));
    stgSuche->viewport()->setCursor(Qt::PointingHandCursor);
    QPalette gp = stgSuche->palette();
    // Base is the background of the view, so the area below the last row gets the window colour
    // too.
    gp.setColor(QPalette::Base, FensterBlau());
    stgSuche->setPalette(gp);
    texte_.Hinweis(stgSuche,
                   QT_TRANSLATE_NOOP("TFrmSuche", "Return oder Doppelklick für nähere Informationen"));
    // Both filters are needed: mouse events go to the viewport, key events to the table itself. As
    // tc is filtered by the page as well, eventFilter has to tell the objects apart.
    stgSuche->viewport()->installEventFilter(this);
    stgSuche->installEventFilter(this);
    connect(stgSuche, &QTableWidget::currentCellChanged, this, [this](int zeile) {
        // Opens a result on a mouse click only. Moving from row 2 to row 5 by click finds klick_
        // set and opens row 5; going on to row 6 with the arrow key finds it false and returns.
        // Refilling the grid can also change the current cell, and a negative row means there is
        // none.
        if (!klick_ || zeile < 0) return;
        // Cleared before the window is opened, so a further change of cell during that call does
        // not open another one.
        klick_ = false;
        Ausfuehren(this, [this] { BitBtn2Click(); });
    });
    // Clicking the row that is already current sends no currentCellChanged, so the double click is
    // the mouse's way to open it again.
    connect(stgSuche, &QTableWidget::cellDoubleClicked, this, Aktion(this, &TFrmSuche::BitBtn2Click));
    stgSuche->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal is sent only under the CustomContextMenu policy. For a scroll area such as this
    // table the position counts from the viewport, not from the table's outer corner.
    connect(stgSuche, &QWidget::customContextMenuRequested, this, &TFrmSuche::ergebnisMenue);
    p1->addWidget(stgSuche);
    BitBtn2 = Benannt(new QPushButton(Panel1), "BitBtn2");
    BitBtn2->hide();
    // The hidden button leads to the same handler as the grid, so a click triggered from code
    // opens the selected result too.
    connect(BitBtn2, &QPushButton::clicked, this, Aktion(this, &TFrmSuche::BitBtn2Click));
    // While the panel is visible its factor 1 against 0 gives it the spare width. A hidden widget
    // is left out of the layout, and the stretch after it takes over.
    spalten->addWidget(Panel1, 1);
    spalten->addStretch(0); // takes the room of the results until they show
}

void TFrmSuche::anlegenKnoepfe(QVBoxLayout* haupt) {
    auto* knoepfe = new QHBoxLayout;
    haupt->addLayout(knoepfe);
    OKBtn = Benannt(new QPushButton(this), "OKBtn");
    CancelBtn = Benannt(new QPushButton(this), "CancelBtn");
    BitBtn1 = Benannt(new QPushButton(this), "BitBtn1");
    BitBtn3 = Benannt(new QPushButton(this), "BitBtn3");
    // The pointers are copied into the table here, so the buttons must already exist. Each text
    // serves as caption and tooltip alike.
    const std::pair<QPushButton*, const char*> knopfTexte[] = {
        {OKBtn, QT_TRANSLATE_NOOP("TFrmSuche", "Suche starten")},
        {CancelBtn, QT_TRANSLATE_NOOP("TFrmSuche", "Zurück")},
        {BitBtn1, QT_TRANSLATE_NOOP("TFrmSuche", "Hilfe")},
        {BitBtn3, QT_TRANSLATE_NOOP("TFrmSuche", "Suchergebnis drucken")},
    };
    for (const auto& [knopf, deutsch] : knopfTexte) {
        texte_.Text(knopf, deutsch);
        texte_.Hinweis(knopf, deutsch);
        // A minimum, not a fixed width: a longer translated caption can still widen its button.
        knopf->setMinimumWidth(100);
    }
    OKBtn->setFont(fett());
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(CancelBtn);
    knoepfe->addWidget(BitBtn1);
    // The stretch separates the groups: search, back and help stay on the left, printing goes to
    // the right edge.
    knoepfe->addStretch();
    knoepfe->addWidget(BitBtn3);
    connect(OKBtn, &QPushButton::clicked, this, Aktion(this, &TFrmSuche::OKBtnClick));
    connect(CancelBtn, &QPushButton::clicked, this, Aktion(this, &TFrmSuche::CancelBtnClick));
    connect(BitBtn1, &QPushButton::clicked, this, Aktion(this, &TFrmSuche::BitBtn1Click));
    connect(BitBtn3, &QPushButton::clicked, this, Aktion(this, &TFrmSuche::BitBtn3Click));
}
