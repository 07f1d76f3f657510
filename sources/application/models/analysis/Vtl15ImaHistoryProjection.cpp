/*
 * Supplies the defaults for a projection that overrides neither method: black lines, and a
 * selection that is written to the analysis log without emitting a signal.
 */
#include "Vtl15ImaHistoryProjection.h"

#include "AnalysisLogging.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15ImaHistoryProjection::Vtl15ImaHistoryProjection(QObject* parent)
    : QObject(parent)
{
}

QColor Vtl15ImaHistoryProjection::lineColor(uint line) const
{
    Q_UNUSED(line)
    return QColor(Qt::black);
}

void Vtl15ImaHistoryProjection::slotSelect(const uint uiLine,
                                           const Vtl15CmtDateTimeRange& rTimeRange)
{
    qCDebug(lcAnalysis) << "select line" << uiLine << rTimeRange;
}

} // namespace Vtl15
