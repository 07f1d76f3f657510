#pragma once

#include <QtCore/QVector>

namespace Reports {

// Kind of an evaluated value of a norm report. The values are the keys of the report records.
enum ReportsValueType : int {
    InTolerance = 0,
    Maximum = 1,
    Minimum = 2,
    Time = 3
};

// Power class of the samples a value was computed from: a standard report takes every sample,
// a report with a power split sorts them by the sign of the active power.
enum ReportsPowerZero : int {
    powerOverZero = 0,
    powerEqualsZero = 1,
    powerUnderZero = 2,
    standardReport = 3,
    excluded = 4
};

// Number of power-class slots of the records that keep five classes.
constexpr int kPowerClassSlots = 5;

// The slot of a power class in the records (standardReport 0, powerOverZero 1, powerEqualsZero 2,
// powerUnderZero 3, excluded 4); a value outside the table counts as standardReport.
int powerZeroIndex(int powerClass);

// Number of wire slots of the records that keep values per wire.
constexpr int kWireSlots = 5;

// The slot of a wire in the records (the total 0, L1 1, L2 2, L3 3, N 4). Another wire counts as
// N and leaves the look-up's text "map::at" on the standard error stream.
int wireSlot(int wire);

// The slot of an averaging code in the records: the code itself for the codes 1-18, 20, 21 and
// 255 (not set); another code throws std::out_of_range.
int averagingSlot(int averaging);

// The slot of a measure channel: codes 0-8 slots 0-8, 9-17 slots 10-18, 254 slot 19, 255 and every
// other code slot 20. The table has twenty entries (slot 9 belongs to no code).
int channelSlot(unsigned char channel);
int channelSlotCount();

// The phase rule of the records that keep values per phase: kind Time only with Wire_None, every
// other kind only with a real phase. A violation warns and answers false.
bool phaseRuleHolds(int valueType, int phase);

// The three fixed lists of power classes of the report records.
const QVector<ReportsPowerZero>& splitPowerClasses();
const QVector<ReportsPowerZero>& splitPowerClassesWithExcluded();
const QVector<ReportsPowerZero>& standardPowerClasses();

} // namespace Reports
