/*
 * Gives tests a folder of their own, fixture files they may change and an application object
 * without a screen. The home folder is redirected during static initialisation, before any test
 * runs, and programs started later inherit it.
 */
#include "TestSupport.h"

#include "Defs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tests, and the selkon-cli they start, never read or write the user's own settings folder:
// their home is an empty folder of their own.
const bool kEigenesHome = [] {
    // Static, so the folder exists until the process ends and is removed then.
    static QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    return true;
}();

} // namespace

TestFolder::TestFolder() {
    ResetGlobals();
    // `EXPECT` rather than `ASSERT`, because the latter returns and cannot be used in a
    // constructor.
    EXPECT_TRUE(dir_.isValid());
}

void TestFolder::write(const QString& name, const QByteArray& content) const {
    const QString p = file(name);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << p.toStdString();
    f.write(content);
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray TestFolder::read(const QString& name) const {
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void CopyFixture(const QString& name, const QString& dest) {
    QDir src(QStringLiteral(SELKON_FIXTURES "/") + name);
    QDir().mkpath(dest);
    for (const QString& e : src.entryList(QDir::Files)) {
        // `QFile::copy` does not overwrite, so an older copy has to go first. The copy also takes
        // over the permissions of its source, hence the write permission set below.
        QFile::remove(dest + "/" + e);
        QFile::copy(src.filePath(e), dest + "/" + e);
        QFile(dest + "/" + e).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

// Inserts before the first occurrence only: with "AC", `vor` "C" and `text` "B" the file becomes
// "ABC". If `vor` is not found, the assertion ends the function before the file is opened for
// writing.
void EinfuegenVor(const QString& path, const QString& vor, const QString& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QString inhalt = QString::fromUtf8(f.readAll());
    f.close();
    const qsizetype i = inhalt.indexOf(vor);
    ASSERT_GE(i, 0) << vor.toStdString();
    inhalt.insert(i, text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt.toUtf8());
}

void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // `QGuiApplication` keeps references to these arguments, so they must outlive this function.
    static int argc = 1;
    static char arg0[] = "core_tests";
    static char* argv[] = {arg0, nullptr};
    new QGuiApplication(argc, argv); // lives as long as the test process
}
