/*
 * Reads its answers from the settings presenter at each call and caches nothing, so a change in
 * the recording document shows at the next question. Voltage and transducer values follow the
 * current measurement point, whereas the aggregation choices come from
 * recordingMeasurementPoint(), whichever point is current.
 */
#include "Vtl15CagOpenedRecording.h"

#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15MeasureType.h"

#include <array>

namespace Vtl15 {

namespace {

// The statistics of an aggregated quantity: minimum, maximum, average, instantaneous.
constexpr std::array<int, 4> kStatistics = {{128, 129, 130, 131}};

const Vtl15CpsMeasurementPoint& currentPoint(Vtl15CagPresenterSettings& settings)
{
    return settings.settings(Vtl15CagPresenterSettings::SettingsSource_Recording)
        .currentMeasurementPoint();
}

} // namespace

Vtl15CagOpenedRecording::Vtl15CagOpenedRecording(Vtl15CagPresenterSettings* settings)
    : m_settings(settings)
{
}

Vtl15CagPresenterSettings* Vtl15CagOpenedRecording::settings() const
{
    // Without an injected presenter the lookup is repeated at each call, so this object may be
    // built before the presenter. The callers dereference the result, so it must not be null by
    // the first question.
    return m_settings ? m_settings : Vtl15CagPresenterSettings::instance();
}

double Vtl15CagOpenedRecording::nominalVoltage() const
{
    return currentPoint(*settings()).general().nominalVoltageOfMains();
}

bool Vtl15CagOpenedRecording::voltageTransducerInUse() const
{
    return currentPoint(*settings()).general().voltageTransducer().isChecked();
}

double Vtl15CagOpenedRecording::transducerPrimary() const
{
    return currentPoint(*settings()).general().voltageTransducer().primary();
}

double Vtl15CagOpenedRecording::transducerSecondary() const
{
    return currentPoint(*settings()).general().voltageTransducer().secondary();
}

bool Vtl15CagOpenedRecording::recordsAggregation(quint8 quantityCode) const
{
    const Vtl15CpsAggregate& aggregate = settings()->recordingMeasurementPoint().aggregate();
    // One checked statistic is enough: with only 130 checked, the loop ends at the third entry
    // with true.
    for (int statistic : kStatistics) {
        if (aggregate.isCheckedForSource(MeasureType(quantityCode), statistic))
            return true;
    }
    return false;
}

Vtl15CagOpenedRecording& Vtl15CagOpenedRecording::shared()
{
    // Static storage keeps the pointer handed out by install() valid until the program exits.
    static Vtl15CagOpenedRecording recording;
    return recording;
}

void Vtl15CagOpenedRecording::install()
{
    Vtl15ImaOpenedRecording::install(&shared());
}

void Vtl15CagOpenedRecording::uninstall()
{
    if (Vtl15ImaOpenedRecording::installed() == &shared())
        Vtl15ImaOpenedRecording::install(nullptr);
}

} // namespace Vtl15
