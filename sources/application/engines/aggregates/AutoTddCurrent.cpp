/*
 * Answers the cases that need no reading first, then hands the archive scan to maximumOfStoredTdd
 * with the arguments unchanged. The two early exits return different values, so a caller can tell
 * an undefined averaging from a point without TDD columns.
 */
#include "AutoTddCurrent.h"

#include "StoredTddMaximum.h"

#include "Vtl15NumericUtilities.h"

#include <QtCore/QtNumeric>

#include <algorithm>

namespace Vtl15 {

double autoTddCurrent(const Vtl15IeaArchiver& archive, Averaging averaging,
                      const Vtl15CestAggregateA1TableReaderFactory::ColumnList& files,
                      const QVector<QPair<Vtl15CmgValueType, quint8>>& columns,
                      const Vtl15CmtDateTimeRange& range, bool ieee519, Averaging secondAveraging,
                      const Vtl15IestRecordingSettings& settings)
{
    // Tested before the columns, so an undefined averaging gives NaN even when no TDD column
    // exists.
    if (averaging == Averaging_Undefined)
        return qQNaN();
    // Without a TDD column there is nothing to read.
    constexpr quint8 kTddMeasureType = 51;
    const bool hasTdd = std::any_of(
        columns.cbegin(), columns.cend(), [](const QPair<Vtl15CmgValueType, quint8>& column) {
            return quint8(column.first.measureType()) == kTddMeasureType;
        });
    if (!hasTdd)
        return invalidDouble();
    return maximumOfStoredTdd(archive, averaging, files, columns, range, ieee519,
                              quint8(secondAveraging), settings);
}

} // namespace Vtl15
