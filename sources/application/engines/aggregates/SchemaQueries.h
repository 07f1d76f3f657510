#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15IestASchema.h"

#include <QtCore/QSet>
#include <QtCore/QVector>

namespace Vtl15 {

// Questions the readers and views ask of an A1 schema, answered from its stored columns.

// The measure type of every column whose measure type the schema reports available.
QSet<quint8> availableMeasureTypes(const Vtl15IestASchema& schema);
// The averagings of all columns, ascending, each once.
QVector<quint8> columnAveragings(const Vtl15IestASchema& schema);
// The distinct averagings, in column order, of the columns whose value type and averaging equal
// an entry of the list; none: the warning "Averaging type not founded in valueTypes" and {1}.
QVector<quint8> averagingsOfValueTypes(const Vtl15IestASchema& schema,
                                       const QVector<Vtl15CmgValueTypeWithUnit>& valueTypes);

} // namespace Vtl15
