/*
 * Passes the band mode, the projection and the selection on to the history base class, and
 * overrides its sample-date slot with an empty body, so that such requests change nothing.
 */
#include "Vtl15CwvHistoryTimeLineSelector.h"

#include "Vtl15CmaHistoryDateInfo.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CpaSelection.h"

namespace Vtl15 {

Vtl15CwvHistoryTimeLineSelector::Vtl15CwvHistoryTimeLineSelector(QWidget* parent)
    : Vtl15CwvHistory(parent, kSpanBand)
{
}

void Vtl15CwvHistoryTimeLineSelector::setProjection(
    Vtl15CmaHistoryProjectionTimeLine* projection,
    const QSharedPointer<Vtl15CpaSelection>& selection)
{
    setAnalysis(projection, selection, QSharedPointer<Vtl15CmaHistoryDateInfo>::create());
}

void Vtl15CwvHistoryTimeLineSelector::slotSampleDate(bool fromStart)
{
    Q_UNUSED(fromStart)
}

} // namespace Vtl15
