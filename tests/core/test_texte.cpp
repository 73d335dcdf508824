// The program's German texts: written with their umlauts and sharp s, as the source texts the
// translations are attached to.
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Every source text of a translation file.
QStringList Quelltexte(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&f);
    QStringList texte;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("source"))
            texte << xml.readElementText();
    return texte;
}

} // namespace

TEST(Texte, GermanSourceTextsKeepTheirUmlauts) {
    const QStringList texte =
        Quelltexte(QStringLiteral(SELKON_FIXTURES "/../../install/translations/Selkon32_En.ts"));
    ASSERT_GT(texte.size(), 100);
    // The spellings an old code page without umlauts left behind, and their like.
    const QRegularExpression ohneUmlaut(QStringLiteral(
        "gekuhlt|Kalte(leistung|mittel)|Verflussig|(Verdichter|gungs)satze\\b|[kK]uhlung|Franzosisch|"
        "\\b[Ff]ur\\b|[Gg]ewunscht|grosser|verfugbar|\\bgross\\b|[Uu]berhitz|[Uu]berschritt|\\bnotig\\b|"
        "\\bnahere\\b|vorgangen|Vorganger|\\bWahlen Sie|[Zz]uruck|gefuhrt|[Kk]altemittel|\\bBedarsfall"));
    for (const QString& t : texte) {
        const auto m = ohneUmlaut.match(t);
        EXPECT_FALSE(m.hasMatch()) << t.toStdString() << " (" << m.captured().toStdString() << ")";
    }
}
