#pragma once

#include "Vtl15SmstColumnDescription.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

namespace Vtl15 {

// The column (or column expression) of an earlier-generation analysis file's "pqa" table that
// holds each of the given schema columns, in column order. schemaAveraging is the averaging code
// of the schema the columns come from (3: 200 ms rows, whose values have no statistic). A column
// the table cannot hold (a measure type or channel without a column there) gets an empty text
// and the warning "Invalid valueType"; the names are fixed texts of this table, never taken
// from the file.
QStringList r26AnalysisColumnNames(const QVector<Vtl15SmstColumnDescription>& columns,
                                   quint8 schemaAveraging);

} // namespace Vtl15
