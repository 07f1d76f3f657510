#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>

namespace Reports {

// Template pieces that the report blocks share.

// The start tag of every report table: full width, no border, no cell spacing.
QString reportTableStart();
// The three head rows of a block table, each spanning the columns: "##TITLE##" (class "t1"),
// "##LABEL_STATISTICS##" (class "t2") and "##LABEL_DESCRIPTION##", each followed by its
// page-break marker (01 with "##TITLE_HEIGHT##", 02 with 016, 03 with "##DESCRIPTION_HEIGHT##").
QString reportHeadRows(int columns);
// "<td attributes>content</td>"; empty attributes give a plain "<td>".
QString templateCell(const QString& attributes, const QString& content);
// A row of the cells with its class (none when empty), then the page-break marker of the row,
// given as kind, number and height ("INFO_04=014").
QString templateRow(const QString& rowClass, const QString& cells, const QString& marker);

// The values of the head rows and of the labels every block table has: the title and the
// description with their heights, "Statistics", "Parameter", "Tolerance", "Values within
// tolerance", "Unit" and "[%]".
void insertHeadValues(QMap<QString, QString>& values, const QString& title,
                      const QString& description);

} // namespace Reports
