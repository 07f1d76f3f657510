#pragma once

#include "Vtl15CestAggregateA1TableReaderFactory.h"

#include <QtCore/QPair>
#include <QtCore/QVector>

namespace Vtl15 {

class Vtl15IeaArchiver;
class Vtl15IestRecordingSettings;

// The largest stored TDD value (measure type 51) of the selected quantities over a range: a table
// of their TDD columns (unit 6) after the time flags, scanned on a worker of the global thread
// pool while the calling thread processes events without user input. Only one averaging's
// quantities when restricted. The no-value double when there is no such column or no row; a
// quiet NaN when no column held a value.
double maximumOfStoredTdd(const Vtl15IeaArchiver& archive, Averaging averaging,
                          const Vtl15CestAggregateA1TableReaderFactory::ColumnList& columns,
                          const QVector<QPair<Vtl15CmgValueType, quint8>>& selected,
                          const Vtl15CmtDateTimeRange& range, bool restricted,
                          quint8 restrictedAveraging, const Vtl15IestRecordingSettings& settings);

} // namespace Vtl15
