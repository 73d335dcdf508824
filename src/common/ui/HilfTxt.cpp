/*
 * Shows a help text in a read-only dialog, taken from an RTF file or from the passed string
 * itself. HilfsTextDatei decides which: a path sends TextSetzen to the RTF loader, an empty result
 * to the markup conversion.
 */
#include "HilfTxt.h"

#include "Defs.h"
#include "Rtf.h"

#include <QEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

QString HilfsTextDatei(const QString& text) {
    // The match is exact: "-1" followed by a space would be shown as ordinary text.
    if (text == QLatin1String("-1"))
        return DateiSuchen(ProgVerz, QStringLiteral("Qo_") + SprachCode + ".rtf");
    if (text == QLatin1String("-2"))
        return DateiSuchen(ProgVerz, QStringLiteral("Qo1_") + SprachCode + ".rtf");
    return {};
}

TFrmHilfsTextAnzeigen::TFrmHilfsTextAnzeigen(QWidget* owner) : TODialog(owner) {
    setObjectName(QStringLiteral("FrmHilfsTextAnzeigen"));
    resize(492, 336);

    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFont(OstrelSchrift(13));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    AufBildschirmMitte(this);
}

void TFrmHilfsTextAnzeigen::TextSetzen(const QString& text) {
    const QString datei = HilfsTextDatei(text);
    if (!datei.isEmpty()) {
        QString fehler;
        if (!RtfLaden(datei, Memo1->document(), &fehler)) throw SelkonError(fehler);
        Memo1->moveCursor(QTextCursor::Start);
        return;
    }
    QString klartext = MarkupUmwandeln(text, SprachCode);
    // Runs after the markup conversion, so that a CR LF left in its result is caught too.
    klartext.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Memo1->setPlainText(klartext);
}

std::unique_ptr<TFrmHilfsTextAnzeigen> HilfsTextFensterErstellen(QWidget* owner, const QString& text) {
    auto fenster = std::make_unique<TFrmHilfsTextAnzeigen>(owner);
    // If this throws, the unique_ptr destroys the window during unwinding, and HilfsTextZeigen
    // never reaches exec.
    fenster->TextSetzen(text);
    return fenster;
}

void HilfsTextZeigen(QWidget* owner, const QString& text) {
    HilfsTextFensterErstellen(owner, text)->exec();
}
