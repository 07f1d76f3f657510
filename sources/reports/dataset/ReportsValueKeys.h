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

// The three fixed lists of power classes of the report records.
const QVector<ReportsPowerZero>& splitPowerClasses();
const QVector<ReportsPowerZero>& splitPowerClassesWithExcluded();
const QVector<ReportsPowerZero>& standardPowerClasses();

} // namespace Reports
