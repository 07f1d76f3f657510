/*
 * Moves the recording periods of the current measurement point between a settings document and the
 * interval editor. load() first enables the periods the analyzer model offers, then fills the
 * editor with the schedule, the memory usage and the bytes available; store() writes the editor's
 * state back to the document's current point. The editor pointer may be null, in which case
 * loading, storing and connecting do nothing.
 */
#include "TimePeriodsSettingsController.h"

#include "EstimatedRecordingTimeWidget.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15CpsPeriods.h"
#include "Vtl15CwgDateTimeInterval.h"
#include "Vtl15IpsRecordingCapabilities.h"

namespace Vtl {

namespace {

constexpr double kBytesPerMiB = 1024.0 * 1024.0;

} // namespace

TimePeriodsSettingsController::TimePeriodsSettingsController(
    Vtl15::Vtl15CwgDateTimeInterval* interval)
    : RawSettingsWidgetController(interval)
    , m_interval(interval)
{
}

double TimePeriodsSettingsController::availableBytes(const Vtl15::Vtl15Cps& document)
{
    const double share = document.memory().size(document.currentMeasurementPointNumber());
    // A share of 25 percent on a 1874 MiB card gives 468.5 MiB, or 491257856 bytes.
    return share * double(document.memory().diskSize()) / 100.0 * kBytesPerMiB;
}

void TimePeriodsSettingsController::load(int source, Vtl15::Vtl15Cps& document)
{
    if (!m_interval)
        return;
    const Vtl15::Vtl15CpsMeasurementPoint& point = document.currentMeasurementPoint();
    const Vtl15::Vtl15CpsPeriods& periods = point.periods();
    const Vtl15::Vtl15IpsRecordingCapabilities* model =
        point.general().analyzerRecordingCapabilities();
    // Without a model the list is empty, so the loop below disables each period.
    const QList<int> offered = model ? model->periodNumbers() : QList<int>();
    // Loading shows the document; it is no change of it.
    const QSignalBlocker blocker(m_interval);
    for (int period = 1; period <= Vtl15::Vtl15CwgDateTimeInterval::kPeriodCount; ++period)
        m_interval->setPeriodEnabled(period, offered.contains(period));
    m_interval->populate(periods, EstimatedRecordingTimeWidget::memoryUsage(source, document),
                         availableBytes(document));
}

void TimePeriodsSettingsController::store(Vtl15::Vtl15Cps& document)
{
    if (m_interval)
        m_interval->store(document.currentMeasurementPoint().periods());
}

void TimePeriodsSettingsController::setChangeHandler(const ChangeHandler& handler)
{
    // One handler at a time: the one set last runs, once per change.
    disconnect(m_handlerConnection);
    // With an empty handler the old connection is already gone and none replaces it, which is how
    // a caller detaches.
    if (m_interval && handler)
        m_handlerConnection = connect(m_interval, &Vtl15::Vtl15CwgDateTimeInterval::signalChanged,
                                      this, [handler] { handler(); });
}

} // namespace Vtl
