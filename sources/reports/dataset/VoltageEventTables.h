#pragma once

#include "DoubleInterval.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>

#include <array>

namespace Reports {

// The counts of the GOST voltage event classes: table 0 swells, 1 dips, 2 interruptions, each
// keyed by (voltage class id, duration class id).
using VoltageEventTable = QMap<QPair<int, int>, int>;
using VoltageEventTables = std::array<VoltageEventTable, 3>;

// Event codes of the tables: 0 swell, 1 dip, 4 interruption. Voltages are in percent of the
// nominal voltage, durations in seconds.

// The voltage and duration class ids of an event code, in table order; empty for other codes.
QList<int> voltageRangeIds(int eventCode);
QList<int> durationRangeIds(int eventCode);
// The interval of a voltage (percent) or duration (seconds) class id; an empty default
// interval for an unknown id.
CommonRepresentations::DoubleInterval voltageRangeInterval(int voltageId);
CommonRepresentations::DoubleInterval durationRangeInterval(int durationId);
// The class id of the code that holds the value; 0 when none does.
int voltageRangeId(int eventCode, double voltagePercent);
int durationRangeId(int eventCode, double durationSeconds);

// The table of the code when both ids belong to the code's classes (a warning names a foreign
// id); null otherwise.
VoltageEventTable* voltageEventTable(VoltageEventTables& tables, int eventCode, int voltageId,
                                     int durationId);
const VoltageEventTable* voltageEventTable(const VoltageEventTables& tables, int eventCode,
                                           int voltageId, int durationId);
// An invalid key logs "Invalid event specs": the count reads 0 and nothing is stored.
int voltageEventCount(const VoltageEventTables& tables, int eventCode, int voltageId,
                      int durationId);
void setVoltageEventCount(VoltageEventTables& tables, int eventCode, int voltageId, int durationId,
                          int count);
// Adds n to the count; a class id of 0 (a value in no class) adds nothing, without a message.
void addVoltageEventCount(VoltageEventTables& tables, int eventCode, int voltageId, int durationId,
                          int n);
// Counts one event in the classes of its voltage and duration; an event outside them is not
// counted.
void addVoltageEvent(VoltageEventTables& tables, int eventCode, double voltagePercent,
                     double durationSeconds);

} // namespace Reports
