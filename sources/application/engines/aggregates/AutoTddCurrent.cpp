#include "AutoTddCurrent.h"

#include "StoredTddMaximum.h"

#include <QtCore/QtNumeric>

namespace Vtl15 {

double autoTddCurrent(const Vtl15IeaArchiver& archive, Averaging averaging,
                      const Vtl15CestAggregateA1TableReaderFactory::ColumnList& files,
                      const QVector<QPair<Vtl15CmgValueType, quint8>>& columns,
                      const Vtl15CmtDateTimeRange& range, bool ieee519, Averaging secondAveraging,
                      const Vtl15IestRecordingSettings& settings)
{
    if (averaging == Averaging_Undefined)
        return qQNaN();
    return maximumOfStoredTdd(archive, averaging, files, columns, range, ieee519,
                              quint8(secondAveraging), settings);
}

} // namespace Vtl15
