// Helpers shared by the core tests: temporary folders and small file writers.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

// A temporary folder that lives as long as the object; globals are reset on construction.
class TestFolder {
public:
    TestFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& content) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir dir_;
};

// Copies the fixture folder tests/fixtures/<name> into dest (files only, one level).
void CopyFixture(const QString& name, const QString& dest);

// Inserts `text` into the file `path` (UTF-8) before the first occurrence of `vor`, which must be
// there: records added to a copied fixture export.
void EinfuegenVor(const QString& path, const QString& vor, const QString& text);
// Fonts and text layout need a GUI application: made on first use (not at static initialisation,
// as the build runs the binary to list its tests), offscreen unless a platform is set.
void EnsureGuiApplication();

// Failure messages show a QString as its text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
