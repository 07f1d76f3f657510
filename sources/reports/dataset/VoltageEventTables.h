#pragma once

#include <QtCore/QMap>
#include <QtCore/QPair>

#include <array>

namespace Reports {

// The counts of the GOST voltage event classes: table 0 swells, 1 dips, 2 interruptions, each
// keyed by (voltage class id, duration class id).
using VoltageEventTable = QMap<QPair<int, int>, int>;
using VoltageEventTables = std::array<VoltageEventTable, 3>;

} // namespace Reports
