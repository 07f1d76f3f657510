#pragma once

#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15Status.h"

#include <QtCore/QSharedPointer>

namespace Reports {
class ReportsDataPlot;
}

namespace Vtl15 {

class Vtl15CpsMeasurementPoint;
class Vtl15IeaArchiver;

// Fills the header of a plot printout from an opened recording: the analyzer texts of the archive
// and the point's name, and the general information of the plotted range (nominal values,
// averaging, mains type, characteristics code). The record and the point are borrowed and must
// outlive the adapter; the archive is shared. On the caller's thread.
class Vtl15CarPlot
{
public:
    Vtl15CarPlot(Reports::ReportsDataPlot* data, const Vtl15CpsMeasurementPoint* point,
                 const Vtl15CmtDateTimeRange& range,
                 const QSharedPointer<Vtl15IeaArchiver>& archive);
    virtual ~Vtl15CarPlot() = default;

    // Fills the record for the point index (the averaging kind of the plotted rows: 0 main,
    // 1 standard, 2 additional). Status_Ok on success; Status_ArgumentInvalid without a record,
    // point or archive, or for a range with an invalid end, and the record is left unchanged.
    Status adapt(int pointIndex);

private:
    Reports::ReportsDataPlot* m_data = nullptr;
    const Vtl15CpsMeasurementPoint* m_point = nullptr;
    Vtl15CmtDateTimeRange m_range;
    QSharedPointer<Vtl15IeaArchiver> m_archive;
};

} // namespace Vtl15
