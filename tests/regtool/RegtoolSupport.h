// Fixtures of the runtime check: table files written with SQLite the way the builder writes them,
// and ways to spoil them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

// A table file holding the table `tabelle` (default: named like the file stem) with an index and a
// few rows; the table has the builder's fields of that table (or of the file's) where it knows them.
// wal: the file is left in WAL journal mode.
void TabelleSchreiben(const QString& pfad, const QString& tabelle = {}, bool wal = false);

// Overwrites the start of the file's second page, where the table's b-tree begins.
void SeiteZerstoeren(const QString& pfad);

void DateiSchreiben(const QString& pfad, const QByteArray& inhalt);

// Creates progVerz/Daten with every table file the program opens, each good.
void ProgrammOrdner(const QString& progVerz);

// Every entry of a folder with its size, modification time and content hash, one line each, to see
// that a check left it as it was.
std::string OrdnerAbbild(const QString& ordner);
