#pragma once

#include "Vtl15CmgMap.h"

#include <QtCore/QVector>

#include <initializer_list>

namespace Vtl15 {

// The blocks of R26 live values are rows of floats in a fixed order; each record names its values
// by identifier groups. A slot table maps one group's identifiers to positions in the row.
using R26SlotTable = Vtl15CmgMap<int, int>;

// A table whose identifiers, in the order given, take the consecutive slots from firstSlot on.
R26SlotTable r26ConsecutiveSlots(std::initializer_list<int> identifiers, int firstSlot);
// Adds the rows of more to table (a group whose identifiers lie in several runs).
void r26AddSlots(R26SlotTable& table, const R26SlotTable& more);

// Reads and writes a value of a fixed-length row by identifier. An identifier without a slot logs
// warning with the identifier, then "Invalid argument" when secondWarning is set; the read gives
// invalidFloat() and the write stores nothing.
float r26SlotValue(const QVector<float>& values, const R26SlotTable& table, int identifier,
                   const char* warning, bool secondWarning);
void r26SetSlotValue(QVector<float>& values, const R26SlotTable& table, int identifier, float value,
                     const char* warning, bool secondWarning);

// Takes a whole row of the expected length; another length logs "Invalid vector size" with "A:"
// and the given and "E:" and the expected length, and changes nothing.
bool r26TakeRow(QVector<float>& values, const QVector<float>& row);

} // namespace Vtl15
