#include "Vtl15ImaHistoryProjectionMeasurements.h"

namespace Vtl15 {

Vtl15ImaHistoryProjectionMeasurements::Vtl15ImaHistoryProjectionMeasurements(QObject* parent)
    : Vtl15ImaHistoryProjection(parent)
{
}

void Vtl15ImaHistoryProjectionMeasurements::slotSelect(const uint uiLine,
                                                       const Vtl15CmtDateTimeRange& rTimeRange)
{
    // A click on the measurements band selects nothing.
    Q_UNUSED(uiLine)
    Q_UNUSED(rTimeRange)
}

} // namespace Vtl15
