/*
 * Builds a fixed-size dialog for a letter and a choice of data-sheet sections, then prints,
 * previews or writes the sheet as PDF. The constructor creates the widgets first, because the
 * translated texts and the remembered ticks are applied to them; the letter itself is loaded when
 * the form is first shown. The output buttons share one path: OKBtnClick takes the form's contents
 * as a TBrief, gets the matching snapshot from quelle_, lets the user choose a printer or file,
 * saves the letter and produces the sheet. The ticks are stored when the dialog closes, even if
 * nothing was produced.
 */
#include "Kunde.h"

#include "DatenblattQuelle.h"
#include "Defs.h"
#include "Drucker.h"
#include "Fehler.h"
#include "Hilfe.h"
#include "KundenDateien.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kHilfeThema = 11;

// The banner across the top: the window colour running into the program's cyan, with its name.
QPixmap Banner(QSize groesse) {
    // A new pixmap has undefined contents; the gradient fill over its whole rectangle is what
    // gives the pixels a value.
    QPixmap bild(groesse);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, groesse.width(), 0);
    verlauf.setColorAt(0, CyanBlau());
    verlauf.setColorAt(1, FensterBlau());
    p.fillRect(bild.rect(), verlauf);
    p.setPen(Qt::white);
    p.setFont(OstrelSchrift(groesse.height() / 2, true));
    p.drawText(bild.rect().adjusted(12, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, ProgrammVersion());
    return bild;
}

// The icon theme is asked first. Where it has no such name, as on a Windows without an icon theme,
// the style's own picture stands in, so the button is not left blank.
QIcon Symbol(const QWidget* w, const char* thema, QStyle::StandardPixmap ersatz) {
    return QIcon::fromTheme(QLatin1String(thema), w->style()->standardIcon(ersatz));
}

} // namespace

TFrmKunde::TFrmKunde(Quelle quelle, QWidget* parent) : TODialog(parent), quelle_(std::move(quelle)) {
    setObjectName(QStringLiteral("FrmKunde"));
    setProperty("HelpContext", kHilfeThema);
    // The flags are set before the dialog is shown, since changing window flags on a visible
    // window hides it.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    anlegen();
    retranslateUi();
    // The sections of the last data sheet.
    const auto angekreuzt = AbschnitteLesen(IniVerz);
    const auto boxen = Abschnitte();
    // Replaces the ticks that anlegenKnoepfe() set. Index i means the same section in both arrays.
    for (std::size_t i = 0; i < boxen.size(); ++i)
        boxen[i]->setChecked(angekreuzt[i]);
    CheckBoxKompakt->setChecked(KompaktLesen(IniVerz));

    PdfDateiFragen = [](QWidget* eltern, const QString& vorschlag) {
        return QFileDialog::getSaveFileName(eltern, QCoreApplication::translate("TFrmKunde", "PDF erstellen"),
                                            vorschlag,
                                            QCoreApplication::translate("TFrmKunde", "PDF-Dateien (*.pdf)"));
    };
    // The dialog works on the QPrinter passed by reference, which is how the accepted settings get
    // back to the caller.
    DruckDialog = [](QWidget* eltern, QPrinter& drucker) {
        QPrintDialog d(&drucker, eltern);
        d.setObjectName(QStringLiteral("DatenblattDrucken"));
        return d.exec() == QDialog::Accepted;
    };
    Vorschau = [this](const TDatenblattQuelle& q, const TBrief& brief) { vorschauZeigen(q, brief); };
}

// Lays out a three-column grid: row 0 is the banner, rows 1 and 2 the addresses with the date
// column beside them, rows 3 to 6 subject and text, row 7 the boxes and buttons. The sizes are
// fixed and must add up: 661 less the two side margins of 8 leaves 645.
void TFrmKunde::anlegen() {
    setFixedSize(661, 459);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(8, 0, 8, 8);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(3);

    // The banner: the program's picture across, the maker's logo at its right end.
    auto* banner = new QHBoxLayout;
    banner->setSpacing(0);
    const QImage logo = DruckLogo();
    constexpr int kLogoBreite = 108, kBannerHoehe = 48;
    Image2 = Benannt(new QLabel(this), "Image2");
    // Picture and logo share the 645 pixels of inner width: with a logo the picture is 645 - 108 =
    // 537 wide, without one it takes all 645 and Image3 is hidden.
    Image2->setPixmap(Banner(QSize(645 - (logo.isNull() ? 0 : kLogoBreite), kBannerHoehe)));
    Image3 = Benannt(new QLabel(this), "Image3");
    Image3->setFixedSize(kLogoBreite, kBannerHoehe);
    Image3->setAlignment(Qt::AlignCenter);
    if (logo.isNull())
        Image3->hide();
    else
        Image3->setPixmap(
            QPixmap::fromImage(logo.scaled(Image3->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    banner->addWidget(Image2);
    banner->addWidget(Image3);
    g->addLayout(banner, 0, 0, 1, 3);

    auto beschriftung = [&](QLabel*& l, const char* name, const char* text) {
        l = Benannt(new QLabel(this), name);
        texte_.Text(l, text);
        QFont fett = l->font();
        fett.setBold(true);
        l->setFont(fett);
    };
    auto memo = [&](QPlainTextEdit*& m, const char* name, QSize groesse) {
        m = Benannt(new QPlainTextEdit(this), name);
        m->setFixedSize(groesse);
        // Tab moves on to the next field; otherwise it would put a tab character into the letter.
        m->setTabChangesFocus(true);
    };
    beschriftung(Label1, "Label1", QT_TRANSLATE_NOOP("TFrmKunde", "Absender-Adresse"));
    beschriftung(label2, "label2", QT_TRANSLATE_NOOP("TFrmKunde", "Empfänger-Adresse"));
    beschriftung(Label3, "Label3", QT_TRANSLATE_NOOP("TFrmKunde", "Betreff"));
    beschriftung(Label6, "Label6", QT_TRANSLATE_NOOP("TFrmKunde", "Text"));
    beschriftung(Label4, "Label4", QT_TRANSLATE_NOOP("TFrmKunde", "Datum"));
    beschriftung(Label5, "Label5", QT_TRANSLATE_NOOP("TFrmKunde", "Zuständig"));
    // Not shown: the word of the sheet's page line in the form's language.
    Label10 = Benannt(new QLabel(this), "Label10");
    texte_.Text(Label10, QT_TRANSLATE_NOOP("TFrmKunde", "Seite"));
    Label10->hide();
    // Two address fields of 261 and two gaps of 8 make 538, which leaves 107 of the 645 for the
    // date column.
    memo(AdrMemo, "AdrMemo", {261, 77});
    memo(kdrMemo, "kdrMemo", {261, 77});
    memo(betreffMemo, "betreffMemo", {645, 41});
    memo(TXTMemo, "TXTMemo", {645, 109});
    Edit1 = Benannt(new QLineEdit(this), "Edit1");
    Edit2 = Benannt(new QLineEdit(this), "Edit2");

    g->addWidget(Label1, 1, 0);
    g->addWidget(label2, 1, 1);
    g->addWidget(AdrMemo, 2, 0);
    g->addWidget(kdrMemo, 2, 1);
    auto* rechts = new QVBoxLayout;
    rechts->setSpacing(2);
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Edit1, Label5, Edit2})
        rechts->addWidget(w);
    rechts->addStretch(1);
    g->addLayout(rechts, 1, 2, 2, 1);
    g->addWidget(Label3, 3, 0, 1, 3);
    g->addWidget(betreffMemo, 4, 0, 1, 3);
    g->addWidget(Label6, 5, 0, 1, 3);
    g->addWidget(TXTMemo, 6, 0, 1, 3);
    anlegenKnoepfe(g);
    // Row 8 holds nothing and takes up spare height, so the rows above stay together.
    g->setRowStretch(8, 1);
}

void TFrmKunde::anlegenKnoepfe(QGridLayout* g) {
    auto* unten = new QHBoxLayout;
    auto* boxen = new QGridLayout;
    boxen->setHorizontalSpacing(10);
    boxen->setVerticalSpacing(2);
    // Pointers to the member pointers, so that the loop can create the boxes and store them. The
    // entries stand in the same order as in Abschnitte(); keep the two in step.
    const std::pair<QCheckBox**, std::pair<const char*, const char*>> liste[] = {
        {&CheckBox7, {"CheckBox7", QT_TRANSLATE_NOOP("TFrmKunde", "Leistungsdaten")}},
        {&CheckBox1, {"CheckBox1", QT_TRANSLATE_NOOP("TFrmKunde", "Technische Daten")}},
        {&CheckBox2, {"CheckBox2", QT_TRANSLATE_NOOP("TFrmKunde", "Einsatzgrenzen")}},
        {&CheckBox3, {"CheckBox3", QT_TRANSLATE_NOOP("TFrmKunde", "Lieferumfang")}},
        {&CheckBox4, {"CheckBox4", QT_TRANSLATE_NOOP("TFrmKunde", "Zubehör")}},
        {&CheckBox5, {"CheckBox5", QT_TRANSLATE_NOOP("TFrmKunde", "Maße und Anschlüsse")}},
        {&CheckBox6, {"CheckBox6", QT_TRANSLATE_NOOP("TFrmKunde", "Produktfoto")}},
        {&CheckBox8, {"CheckBox8", QT_TRANSLATE_NOOP("TFrmKunde", "Tabelle Leistungsdaten")}},
    };
    int i = 0;
    for (const auto& [box, text] : liste) {
        *box = Benannt(new QCheckBox(this), text.first);
        texte_.Text(*box, text.second);
        (*box)->setChecked(true);
        // Filled column by column, four to a column: i = 3 (CheckBox3) goes to row 3, column 0,
        // and i = 4 (CheckBox4) to row 0, column 1.
        boxen->addWidget(*box, i % 4, i / 4);
        ++i;
    }
    // The layout beside the sections it lays out.
    CheckBoxKompakt = Benannt(new QCheckBox(this), "CheckBoxKompakt");
    texte_.Text(CheckBoxKompakt, QT_TRANSLATE_NOOP("TFrmKunde", "Kompakt"));
    texte_.Hinweis(CheckBoxKompakt,
                   QT_TRANSLATE_NOOP("TFrmKunde", "Die Abschnitte folgen ohne Seitenwechsel aufeinander"));
    // Column 2 stays empty; its 12 pixels set the layout option apart from the sections in columns
    // 0 and 1.
    boxen->setColumnMinimumWidth(2, 12);
    boxen->addWidget(CheckBoxKompakt, 0, 3);
    unten->addLayout(boxen);
    unten->addStretch(1);

    auto knopf = [&](QPushButton*& b, const char* name, const QIcon& symbol, const char* hinweis) {
        b = Benannt(new QPushButton(this), name);
        b->setIcon(symbol);
        b->setFixedSize(29, 29);
        // Push buttons in a dialog are auto-default, so one with the focus would take over the
        // Enter key. With this off, Enter goes to OKBtn, the default button set below.
        b->setAutoDefault(false);
        if (hinweis) texte_.Hinweis(b, hinweis);
        unten->addWidget(b, 0, Qt::AlignBottom);
    };
    knopf(OKBtn, "OKBtn", Symbol(this, "document-print", QStyle::SP_DialogOkButton),
          QT_TRANSLATE_NOOP("TFrmKunde", "Drucken"));
    knopf(BitBtn3, "BitBtn3", Symbol(this, "document-print-preview", QStyle::SP_FileDialogContentsView),
          QT_TRANSLATE_NOOP("TFrmKunde", "Vorschau"));
    knopf(BitBtn4, "BitBtn4", Symbol(this, "document-save", QStyle::SP_DialogSaveButton),
          QT_TRANSLATE_NOOP("TFrmKunde", "PDF erstellen"));
    knopf(CancelBtn, "CancelBtn", style()->standardIcon(QStyle::SP_ArrowBack),
          QT_TRANSLATE_NOOP("TFrmKunde", "Zurück"));
    knopf(BitBtn2, "BitBtn2", style()->standardIcon(QStyle::SP_MessageBoxQuestion), nullptr);
    OKBtn->setDefault(true);
    // The printer set-up of the original form, not shown.
    BitBtn1 = Benannt(new QPushButton(this), "BitBtn1");
    texte_.Text(BitBtn1, QT_TRANSLATE_NOOP("TFrmKunde", "Drucker"));
    BitBtn1->hide();
    g->addLayout(unten, 7, 0, 1, 3);

    connect(OKBtn, &QPushButton::clicked, this, Aktion(this, [this] { OKBtnClick(Ausgabe::Drucken); }));
    connect(BitBtn3, &QPushButton::clicked, this, Aktion(this, [this] { OKBtnClick(Ausgabe::Vorschau); }));
    connect(BitBtn4, &QPushButton::clicked, this, Aktion(this, [this] { OKBtnClick(Ausgabe::Pdf); }));
    // Leaves without OKBtnClick(), so the letter is not written; the ticks still are, because
    // reject() ends in done(). Restoring the cursor does nothing when no override cursor is set.
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        QApplication::restoreOverrideCursor();
        reject();
    });
    connect(BitBtn2, &QPushButton::clicked, this, Aktion(this, &TFrmKunde::BitBtn2Click));
    connect(BitBtn1, &QPushButton::clicked, this, Aktion(this, &TFrmKunde::BitBtn1Click));
}

void TFrmKunde::retranslateUi() {
    setWindowTitle(texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmKunde", "Kundenadresse")));
    texte_.Uebersetzen();
}

// Qt sends LanguageChange when a translator is installed or removed, so an open form changes its
// texts too. The base class gets the event in any case.
void TFrmKunde::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    TODialog::changeEvent(e);
}

// Maps section indexes to boxes: 0 is CheckBox7, 1 to 6 are CheckBox1 to CheckBox6, 7 is
// CheckBox8. The constructor, Brief() and done() go by this order, and so do the arrays that are
// stored; another order would give ticks saved earlier a different meaning.
std::array<QCheckBox*, kDatenblattAbschnitte> TFrmKunde::Abschnitte() const {
    return {CheckBox7, CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox8};
}

// Takes a copy of the contents, so typing after this call does not reach a sheet already being
// produced.
TBrief TFrmKunde::Brief() const {
    TBrief b;
    b.absender = AdrMemo->toPlainText();
    b.empfaenger = kdrMemo->toPlainText();
    b.betreff = betreffMemo->toPlainText();
    b.text = TXTMemo->toPlainText();
    b.datum = Edit1->text();
    b.zustaendig = Edit2->text();
    b.seite = Label10->text();
    const auto boxen = Abschnitte();
    for (std::size_t i = 0; i < boxen.size(); ++i)
        b.abschnitte[i] = boxen[i]->isChecked();
    b.kompakt = CheckBoxKompakt->isChecked();
    return b;
}

void TFrmKunde::showEvent(QShowEvent* e) {
    // geladen_ is still false on the first showing, so the form is centred then and later
    // reappears where the user left it. readmemo() sets the flag and therefore has to come after
    // this test.
    if (!geladen_) AufBildschirmMitte(this);
    TODialog::showEvent(e);
    readmemo();
    OKBtn->setFocus();
}

void TFrmKunde::readmemo() {
    if (geladen_) return;
    // Set before reading: the warning below runs its own event loop, and another show event during
    // it must not load again.
    geladen_ = true;
    TBrief b;
    // A file that cannot be read leaves its memo empty; saving the form would then replace it.
    if (const QStringList fehler = BriefLesen(IniVerz, b); !fehler.isEmpty())
        QMessageBox::warning(this, windowTitle(), fehler.join(QStringLiteral("\n\n")));
    AdrMemo->setPlainText(b.absender);
    kdrMemo->setPlainText(b.empfaenger);
    betreffMemo->setPlainText(b.betreff);
    TXTMemo->setPlainText(b.text);
    Edit2->setText(b.zustaendig);
    // The date does not come from the files. It is today's in the system's short format, and
    // Brief() later takes it as plain text, so the user may write anything here.
    Edit1->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

void TFrmKunde::done(int r) {
    // The next data sheet offers the same sections, whichever way the form closes.
    std::array<bool, kDatenblattAbschnitte> angekreuzt{};
    const auto boxen = Abschnitte();
    for (std::size_t i = 0; i < boxen.size(); ++i)
        angekreuzt[i] = boxen[i]->isChecked();
    AbschnitteSchreiben(IniVerz, angekreuzt);
    KompaktSchreiben(IniVerz, CheckBoxKompakt->isChecked());
    // The base class closes the dialog, so the choice is stored before this call.
    TODialog::done(r);
}

void TFrmKunde::OKBtnClick(Ausgabe art) {
    TBrief brief = Brief();
    // Asks for the sections ticked at this moment. If quelle_ throws, nothing has been saved and
    // the form has not been closed.
    const TDatenblattQuelle q = quelle_(brief.abschnitte);
    // Tests what would be printed rather than what is ticked, so the user is told before any
    // output dialog opens.
    if (DatenblattGedruckt(q, brief).empty()) {
        QMessageBox::information(this, windowTitle(), DatenblattOhneAbschnitt());
        return;
    }
    // The dialog of the output first: when the user cancels it, nothing has changed.
    QString datei;
    if (art == Ausgabe::Pdf) {
        datei = pdfDateiWaehlen(this, q.bezeichnung);
        if (datei.isEmpty()) return;
    } else if (art == Ausgabe::Drucken && !DruckDialog(this, ProgrammDrucker())) {
        return;
    }

    // Saved before the output, so the letter is kept even when the PDF then fails. A failed save
    // only warns: the sheet is produced from brief, not from the files.
    const QStringList fehlgeschlagen = BriefSchreiben(IniVerz, brief);
    if (!fehlgeschlagen.isEmpty())
        QMessageBox::warning(
            this, windowTitle(),
            texte_
                .Uebersetzt(QT_TRANSLATE_NOOP("TFrmKunde", "Diese Dateien im Ordner %1 konnten "
                                                           "nicht gespeichert werden: %2"))
                .arg(QDir::toNativeSeparators(IniVerz), fehlgeschlagen.join(QStringLiteral(", "))));

    switch (art) {
    case Ausgabe::Drucken:
        // The layout is a callback because the page height is not known here; DatenblattSeiten()
        // divides the sheet for the height it is handed.
        BerichtDrucken(
            ProgrammDrucker(), q.bezeichnung, [&](double hoehe) { return DatenblattSeiten(q, brief, hoehe); },
            kDatenblattRaender);
        break;
    case Ausgabe::Vorschau:
        Vorschau(q, brief);
        break;
    case Ausgabe::Pdf:
        if (!pdfSchreiben(this, datei, q, brief)) return; // told; the user may choose another file
        break;
    }
    accept();
}

QString TFrmKunde::pdfDateiWaehlen(QWidget* parent, const QString& bezeichnung) {
    // DokVerz goes first when it is set; otherwise the system's documents folder is proposed.
    const QString ordner =
        DokVerz.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : DokVerz;
    QString datei = PdfDateiFragen(parent, QDir(ordner).filePath(DatenblattDateiname(bezeichnung)));
    // Angebot becomes Angebot.pdf, while a name with a suffix stays as typed. A cancelled choice
    // must stay empty, since with .pdf added it would pass for a chosen file.
    if (!datei.isEmpty() && QFileInfo(datei).suffix().isEmpty()) datei += QStringLiteral(".pdf");
    return datei;
}

// Called for the form and for the preview, hence the parent: the error appears over the window in
// use. False makes OKBtnClick() return without closing the form.
bool TFrmKunde::pdfSchreiben(QWidget* parent, const QString& datei, const TDatenblattQuelle& q,
                             const TBrief& brief) {
    QString fehler;
    if (DatenblattPdf(datei, q, brief, &fehler)) return true;
    FehlerZeigen(fehler, parent);
    return false;
}

void TFrmKunde::vorschauZeigen(const TDatenblattQuelle& q, const TBrief& brief) {
    BerichtVorschau(
        this, QStringLiteral("DatenblattVorschau"),
        texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmKunde", "Datenblatt")),
        texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmKunde", "PDF erstellen")),
        [&](double hoehe) { return DatenblattSeiten(q, brief, hoehe); }, kDatenblattRaender,
        [&](QWidget* vorschau) {
            // The preview's PDF button takes the same two steps as the form's own. The result is
            // not needed, since a failure has already been shown.
            const QString datei = pdfDateiWaehlen(vorschau, q.bezeichnung);
            if (!datei.isEmpty()) pdfSchreiben(vorschau, datei, q, brief);
        });
}

void TFrmKunde::BitBtn1Click() {
    DruckerAuswaehlen(this, texte_.Uebersetzt(QT_TRANSLATE_NOOP("TFrmKunde", "Drucker")));
}

void TFrmKunde::BitBtn2Click() {
    HilfeZeigen(kHilfeThema, this);
}
