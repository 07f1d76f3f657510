#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15IestTableReader.h"

#include <QtCore/QVector>

#include <memory>

namespace Reports {

// Where the report data loader gets its table readers: one attached reader per call over the
// recording's aggregated data at an averaging, with the columns in the given order, over a
// period, or null when none can be made. The loader owns every reader it gets.
class ReportsTableReaderSource
{
public:
    virtual ~ReportsTableReaderSource() = default;

    virtual std::unique_ptr<Vtl15::Vtl15IestTableReader>
    create(quint8 averaging, const QVector<Vtl15::Vtl15CmgValueTypeWithUnit>& columns,
           const Vtl15::Vtl15CmtDateTimeRange& period, double loadCurrentFirst,
           double loadCurrentSecond) const = 0;
    // Whether the recording's aggregated-data schema holds the measure type.
    virtual bool offersMeasureType(quint8 measureType) const = 0;
    // Whether the recording keeps the column: create makes no reader of a column it does not
    // keep, which is no failure (a recording keeps what its configuration registered).
    virtual bool keepsColumn(const Vtl15::Vtl15CmgValueTypeWithUnit& column) const
    {
        Q_UNUSED(column)
        return true;
    }
    // Whether the firmware of the recording's analyzer is at least its model's current version;
    // older firmware marks the flicker samples in the flag words the loader tests itself.
    virtual bool isFirmwareCurrent() const { return true; }
};

} // namespace Reports
