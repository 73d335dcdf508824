// Writes selkon-cli's manual page and bash completion from the declaration of its verbs, so that
// both always list the options the program accepts.
//   selkon-cli-doku VERSION MANPAGE COMPLETION
#include "CliOptionen.h"

#include <QFile>
#include <QString>
#include <cstdio>

namespace {

bool Schreiben(const char* pfad, const QString& text) {
    QFile f(QString::fromLocal8Bit(pfad));
    const QByteArray b = text.toUtf8();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(b) != b.size() || !f.flush()) {
        std::fprintf(stderr, "selkon-cli-doku: cannot write %s: %s\n", pfad, qPrintable(f.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: selkon-cli-doku VERSION MANPAGE COMPLETION\n");
        return 2;
    }
    const QString version = QString::fromLocal8Bit(argv[1]);
    return Schreiben(argv[2], CliManSeite(version)) && Schreiben(argv[3], CliBashVervollstaendigung()) ? 0
                                                                                                       : 1;
}
