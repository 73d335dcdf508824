// Printing the search result: the print preview of the report (SuchBericht.h) on the program's
// printer, from which the user prints or saves a PDF.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

// `suche`: the lines stating the search on every page (SuchBeschreibung).
void SuchergebnisDrucken(QWidget* parent, const QStringList& kopf, const std::vector<QStringList>& zeilen,
                         const QString& seiteText, const QStringList& suche = {});
