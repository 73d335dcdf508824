/*
 * Builds the warnings window once with its full set of labels, hidden at first, and lets its owner
 * switch them by visibility alone. HinweiseAktualisieren then reads which labels are not hidden,
 * fits the width to them and decides whether to open, leave alone or close the window. The list of
 * labels drives the update, the width and the sizing after a change of language, so a new note has
 * to be entered there. The owner sets the visibilities first and calls the update afterwards.
 */
#include "Unit2.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

const int kRand = 8; // left position of Label26

} // namespace

// Each label asks for the larger of its width plus 16 and its right edge. A label 261 wide at x 59
// gives max(277, 320) = 320; one 400 wide at x 8 gives max(416, 408) = 416. An empty list gives 0.
int HinweisFensterBreite(const QList<QRect>& sichtbareLabels) {
    int breite = 0;
    for (const QRect& r : sichtbareLabels)
        breite = std::max({breite, r.width() + 2 * kRand, r.x() + r.width()});
    return breite;
}

TFrmHinweise::TFrmHinweise(QWidget* owner)
    : TOForm(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmHinweise"));
    resize(428, 280);
    setProperty("HelpContext", 10);
    // The technical-data window stays where the user types while the warnings come and go.
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto label = [this](const char* name, int x, int y, bool gruen, int festeBreite = 0) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->move(x, y);
        l->setFont(OstrelSchrift(gruen ? 13 : 15, true));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, gruen ? QColor(0, 128, 0) : QColor(255, 0, 0));
        l->setPalette(pal);
        // Red and green are the message; the colour rules of the windows leave tag 1 alone.
        TagSetzen(l, FarbeEigen);
        if (festeBreite > 0) l->setFixedWidth(festeBreite);
        // The explicit hide keeps the label hidden when the window is shown; Qt would otherwise
        // show it along with its parent.
        l->hide();
        labels_ << l;
        return l;
    };
    Label15 = label("Label15", 59, 4, true, 261);
    zusatzk = label("zusatzk", 80, 30, true, 258);
    Label26 = label("Label26", 8, 49, false);
    Label25 = label("Label25", 9, 65, false);
    // The two labels of each pair, too large and too small, share one position, so only one of
    // them may be visible at a time.
    anwendt01 = label("anwendt01", 9, 81, false);
    anwendt02 = label("anwendt02", 9, 81, false);
    anwendtc1 = label("anwendtc1", 9, 97, false);
    anwendtc2 = label("anwendtc2", 9, 97, false);
    anwendn1 = label("anwendn1", 8, 113, false);
    anwendn2 = label("anwendn2", 8, 113, false);
    Label27 = label("Label27", 8, 131, false);
    Label28 = label("Label28", 8, 147, false);
    LeistAufn = label("LeistAufn", 8, 171, false);
    LeistAufn2 = label("LeistAufn2", 8, 187, false);

    // The "i" beside the additional-cooling note (ammonia); a marker, it does nothing.
    Button1 = new QPushButton(QStringLiteral("i"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(59, 28, 17, 17);
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->hide();

    OKBtn = new QPushButton(this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(8, 216, 75, 25);
    connect(OKBtn, &QPushButton::clicked, this, &QWidget::close);

    // Needs the labels and OKBtn to exist, since it sets their texts and sizes.
    retranslateUi();
}

bool TFrmHinweise::HatSichtbareHinweise() const {
    // isHidden, not isVisible: the labels count while the window itself is still closed.
    return std::any_of(labels_.begin(), labels_.end(), [](const QLabel* l) { return !l->isHidden(); });
}

// Changes only the width. With no label switched on the size stays, as the computed width would be
// 0.
void TFrmHinweise::BreiteAnpassen() {
    QList<QRect> sichtbar;
    for (const QLabel* l : labels_)
        if (!l->isHidden()) sichtbar << l->geometry();
    if (!sichtbar.isEmpty()) resize(HinweisFensterBreite(sichtbar), height());
}

void TFrmHinweise::HinweiseAktualisieren() {
    QStringList jetzt;
    for (const QLabel* l : labels_)
        if (!l->isHidden()) jetzt << l->objectName();
    if (jetzt.isEmpty()) {
        // Forgetting the names lets the same notes open the window again when they return later.
        gezeigt_.clear();
        close();
        return;
    }
    BreiteAnpassen();
    // Names are compared, not texts. After the user closes the window on Label25, another update
    // with Label25 alone ends here, while Label25 plus Label26 opens it again.
    if (jetzt == gezeigt_) return;
    gezeigt_ = jetzt;
    if (!platziert_) {
        // The width is already fitted here, so the window is centred at its final size.
        AufBildschirmMitte(this);
        platziert_ = true;
    }
    show();
    raise();
}

void TFrmHinweise::ArtikelSetzen(const QString& bezeichnung) {
    if (bezeichnung == artikel_) return;
    artikel_ = bezeichnung;
    titelSetzen();
}

void TFrmHinweise::titelSetzen() {
    setWindowTitle(artikel_.isEmpty() ? tr("Hinweise") : tr("Hinweise") + QStringLiteral(" – ") + artikel_);
}

void TFrmHinweise::retranslateUi() {
    titelSetzen();
    Label15->setText(tr("max. Überhitzung 10K !"));
    zusatzk->setText(tr("Zusatzkühlung erforderlich"));
    Label26->setText(tr("Reduzierte Sauggastemp. und/oder Zusatzkühlung nötig."));
    Label25->setText(tr("Einsatzgrenze beachten ! (t0, tc, toh)"));
    anwendt01->setText(tr("t0: Einsatzgrenze beachten !    t0 zu groß"));
    anwendt02->setText(tr("t0: Einsatzgrenze beachten !    t0 zu klein"));
    anwendtc1->setText(tr("tc: Einsatzgrenze beachten !    tc zu groß"));
    anwendtc2->setText(tr("tc: Einsatzgrenze beachten !    tc zu klein"));
    anwendn1->setText(tr("Drehzahl: Einsatzgrenze beachten !  n zu groß"));
    anwendn2->setText(tr("Drehzahl: Einsatzgrenze beachten !    n zu klein "));
    Label27->setText(tr("Spitzendrehzahlbereich 3000 ... 3500 1/min z.B. bei"));
    Label28->setText(tr("Schaltvorgängen, Bergabfahrten im Schubbetrieb usw."));
    LeistAufn->setText(tr("Maximale Leistungsaufnahme überschritten !"));
    LeistAufn2->setText(tr("Siehe Technische Daten."));
    OKBtn->setText(tr("OK"));
    // Labels size themselves to their text, except the two of fixed width.
    for (QLabel* l : labels_) {
        // Equal minimum and maximum width is the mark setFixedWidth left on a label; only its
        // height follows the text.
        if (l->minimumWidth() == l->maximumWidth())
            l->resize(l->width(), l->sizeHint().height());
        else
            l->adjustSize();
    }
    // A closed window needs no fitting here, because HinweiseAktualisieren does it before showing.
    if (isVisible()) BreiteAnpassen();
}

void TFrmHinweise::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    TOForm::changeEvent(event);
}
