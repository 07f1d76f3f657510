#pragma once

#include "Vtl15Averaging.h"
#include "Vtl15CestAggregateA1TableReaderFactory.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QPair>
#include <QtCore/QVector>

namespace Vtl15 {

class Vtl15IeaArchiver;
class Vtl15IestRecordingSettings;

// The automatic load current IL (A) of the TDD evaluation at an averaging: the largest average
// current stored with the TDD columns among the point's columns over the range. Under the
// IEEE 519 rules only the columns of the second averaging count (10 min for the main averaging,
// the additional averaging for the additional one). NaN for the undefined averaging; the
// no-value double when the range has no such data. Runs the scan on the global thread pool while
// the calling thread keeps processing events.
double autoTddCurrent(const Vtl15IeaArchiver& archive, Averaging averaging,
                      const Vtl15CestAggregateA1TableReaderFactory::ColumnList& files,
                      const QVector<QPair<Vtl15CmgValueType, quint8>>& columns,
                      const Vtl15CmtDateTimeRange& range, bool ieee519, Averaging secondAveraging,
                      const Vtl15IestRecordingSettings& settings);

} // namespace Vtl15
