// The build's demo installation, <build>/Selkon (or $SELKON_DIR): the benchmarks take the
// property library, its fluid files and the demo tables from there.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cstdlib>

inline QString DemoOrdner() {
    if (const char* d = std::getenv("SELKON_DIR")) return QString::fromLocal8Bit(d);
    // <build>/bench/<core|ui>/<benchmark> -> <build>/Selkon
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QFileInfo(exe).absoluteDir().absoluteFilePath(QStringLiteral("../../Selkon"));
}
