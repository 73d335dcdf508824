// Pictures of the installation that cannot be decoded count as missing, with one message that names
// the file; the decoder's own lines never reach the console on their own.
#include "BildLesen.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A small picture in the format asked for ("PNG", "JPG"), as bytes.
QByteArray BildBytes(const char* format) {
    EnsureGuiApplication();
    QImage bild(64, 48, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setBrush(Qt::blue);
    p.drawEllipse(8, 8, 40, 30);
    p.end();
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(bild.save(&puffer, format));
    return bytes;
}

QByteArray Ueberschrieben(QByteArray bytes, qsizetype ab, qsizetype anzahl) {
    for (qsizetype i = ab; i < ab + anzahl && i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 37 + 11);
    return bytes;
}

} // namespace

TEST(BildLesen, AGoodPictureIsReadWithoutAMessage) {
    TestFolder t;
    for (const char* format : {"PNG", "JPG"}) {
        const QString name = QStringLiteral("gut.") + QString::fromLatin1(format).toLower();
        t.write(name, BildBytes(format));
        QString fehler = QStringLiteral("alt");
        const QImage bild = BildLesen(t.file(name), &fehler);
        EXPECT_EQ(bild.size(), QSize(64, 48)) << format;
        EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    }
}

TEST(BildLesen, AFileThatCannotBeDecodedCountsAsMissingAndIsNamed) {
    const QByteArray png = BildBytes("PNG"), jpg = BildBytes("JPG");
    struct Fall {
        const char* name;
        QByteArray inhalt;
        const char* grund; // part of the German reason
    };
    const Fall faelle[] = {
        {"leer.jpg", QByteArray(), "leer"},
        {"text.jpg", "Dies ist kein Bild, nur ein Text mit der falschen Endung.\n", "kein Bild"},
        {"halb.png", png.left(png.size() / 2), "beschädigt oder unvollständig"},
        {"halb.jpg", jpg.left(jpg.size() / 2), "beschädigt oder unvollständig"},
        {"kaputt.png", Ueberschrieben(png, png.size() / 3, 40), "beschädigt oder unvollständig"},
        {"kopf.jpg", jpg.left(40), "beschädigt oder unvollständig"},
    };
    TestFolder t;
    for (const Fall& f : faelle) {
        t.write(f.name, f.inhalt);
        QString fehler;
        testing::internal::CaptureStderr();
        const QImage bild = BildLesen(t.file(f.name), &fehler);
        const std::string konsole = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(bild.isNull()) << f.name;
        EXPECT_TRUE(fehler.contains(t.file(f.name))) << f.name << ": " << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.grund))) << f.name << ": " << fehler.toStdString();
        // libpng's and libjpeg's lines are part of the message, not bare lines on the console.
        EXPECT_EQ(konsole, "") << f.name;
    }
}

TEST(BildLesen, AMissingFileIsNamed) {
    TestFolder t;
    QString fehler;
    EXPECT_TRUE(BildLesen(t.file("fehlt.jpg"), &fehler).isNull());
    EXPECT_TRUE(fehler.contains(t.file("fehlt.jpg"))) << fehler.toStdString();
}
