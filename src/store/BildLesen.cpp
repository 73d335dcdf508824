#include "BildLesen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The decoder's remarks while one picture is read on this thread; messages of other threads and
// outside a decode go on to the handler that was installed before.
thread_local QStringList* gesammelt = nullptr;
QtMessageHandler vorherigerHandler = nullptr;

void Sammeln(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (gesammelt) {
        gesammelt->append(text.trimmed());
        return;
    }
    if (vorherigerHandler) vorherigerHandler(typ, kontext, text);
}

class MeldungenSammeln {
public:
    explicit MeldungenSammeln(QStringList* ziel) {
        gesammelt = ziel;
        vorherigerHandler = qInstallMessageHandler(Sammeln);
    }
    ~MeldungenSammeln() {
        qInstallMessageHandler(vorherigerHandler);
        gesammelt = nullptr;
    }
    MeldungenSammeln(const MeldungenSammeln&) = delete;
    MeldungenSammeln& operator=(const MeldungenSammeln&) = delete;
};

// libpng reports a fatal error with its default handler, a bare line on standard error that Qt's
// message handler never sees. While a picture is decoded, standard error goes into a pipe whose
// lines are taken into our message. The pipe does not block: a decoder that writes more than it
// holds loses the rest, it never hangs.
class StandardfehlerSammeln {
public:
    explicit StandardfehlerSammeln(QStringList* ziel) : ziel_(ziel) {
#ifdef Q_OS_UNIX
        int rohr[2];
        std::fflush(stderr);
        if (pipe2(rohr, O_NONBLOCK | O_CLOEXEC) != 0) return;
        gesichert_ = dup(STDERR_FILENO);
        if (gesichert_ < 0 || dup2(rohr[1], STDERR_FILENO) < 0) {
            if (gesichert_ >= 0) close(gesichert_);
            gesichert_ = -1;
            close(rohr[0]);
            close(rohr[1]);
            return;
        }
        close(rohr[1]);
        lesen_ = rohr[0];
#endif
    }
    ~StandardfehlerSammeln() {
#ifdef Q_OS_UNIX
        if (gesichert_ < 0) return;
        std::fflush(stderr);
        dup2(gesichert_, STDERR_FILENO);
        close(gesichert_);
        QByteArray text;
        char puffer[1024];
        for (ssize_t n; (n = read(lesen_, puffer, sizeof puffer)) > 0;)
            text.append(puffer, n);
        close(lesen_);
        for (const QByteArray& zeile : text.split('\n'))
            if (!zeile.trimmed().isEmpty()) ziel_->append(QString::fromLocal8Bit(zeile.trimmed()));
#endif
    }
    StandardfehlerSammeln(const StandardfehlerSammeln&) = delete;
    StandardfehlerSammeln& operator=(const StandardfehlerSammeln&) = delete;

private:
    QStringList* ziel_;
    int gesichert_ = -1;
    int lesen_ = -1;
};

// libjpeg fills a picture whose data ends early or is corrupt with grey and only warns; such a
// picture is damaged. Extra bytes before a marker are skipped without loss and are harmless.
bool BeschaedigtGemeldet(const QStringList& bemerkungen) {
    for (const QString& b : bemerkungen) {
        if (b.contains(QLatin1String("extraneous bytes"), Qt::CaseInsensitive)) continue;
        if (b.contains(QLatin1String("Corrupt JPEG data"), Qt::CaseInsensitive) ||
            b.contains(QLatin1String("Premature end"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString Meldung(const QString& pfad, const QString& grund) {
    return QCoreApplication::translate("Bild", "Das Bild „%1“ kann nicht gelesen werden: %2. Es wird "
                                               "weggelassen; ersetzen Sie die Datei durch ein lesbares "
                                               "JPEG- oder PNG-Bild.")
        .arg(QDir::toNativeSeparators(pfad), grund);
}

QString MitEinzelheiten(const QString& grund, const QStringList& bemerkungen) {
    if (bemerkungen.isEmpty()) return grund;
    return grund + QStringLiteral(" (") + bemerkungen.join(QStringLiteral("; ")) + QLatin1Char(')');
}

} // namespace

QImage BildLesen(const QString& pfad, QString* fehler) {
    const auto scheitern = [&](const QString& grund) {
        if (fehler) *fehler = Meldung(pfad, grund);
        return QImage();
    };
    if (fehler) fehler->clear();
    const QFileInfo info(pfad);
    if (!info.isFile())
        return scheitern(QCoreApplication::translate("Bild", "die Datei ist nicht vorhanden"));
    if (info.size() == 0) return scheitern(QCoreApplication::translate("Bild", "die Datei ist leer"));

    QStringList bemerkungen;
    QImage bild;
    QImageReader::ImageReaderError art = QImageReader::UnknownError;
    QString lesefehler;
    {
        QImageReader leser(pfad);
        leser.setAutoTransform(true);
        MeldungenSammeln meldungen(&bemerkungen);
        StandardfehlerSammeln standardfehler(&bemerkungen);
        bild = leser.read();
        art = leser.error();
        lesefehler = leser.errorString();
    }
    if (!bild.isNull() && !BeschaedigtGemeldet(bemerkungen)) return bild;
    if (bild.isNull() && art == QImageReader::UnsupportedFormatError)
        return scheitern(
            QCoreApplication::translate("Bild", "die Datei ist kein Bild in einem bekannten Format"));
    if (bild.isNull() && (art == QImageReader::FileNotFoundError || art == QImageReader::DeviceError))
        return scheitern(MitEinzelheiten(
            QCoreApplication::translate("Bild", "die Datei kann nicht gelesen werden"), {lesefehler}));
    // Qt refuses a picture whose decoded size would exceed its memory limit (a "picture bomb").
    if (bild.isNull() && bemerkungen.join(QLatin1Char(' ')).contains(QLatin1String("allocation limit")))
        return scheitern(
            MitEinzelheiten(QCoreApplication::translate("Bild", "das Bild ist zu groß"), bemerkungen));
    return scheitern(MitEinzelheiten(
        QCoreApplication::translate("Bild", "die Bilddaten sind beschädigt oder unvollständig"),
        bemerkungen));
}
