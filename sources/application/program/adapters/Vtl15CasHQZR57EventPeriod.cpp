#include "Vtl15CasHQZR57EventPeriod.h"

#include "Vtl15TransientsSettings.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CpsEventPeriod.h"

namespace Vtl15 {

namespace {

using Period = Vtl15CpsEventPeriod;

constexpr double kMillisecondsPerSecond = 1000.0;
// An inrush record reaches this far beyond the start time span, and as far before the trigger.
constexpr double kInrushMarginMs = 2000.0;

} // namespace

void Vtl15CasHQZR57EventPeriod::write(OqtMeterRecordingConfiguration& record,
                                      const Vtl15CpsEventPeriod& section) const
{
    Vtl15CasR35EventPeriod::write(record, section);
    writeTransientsPeriods(record, section);
}

void Vtl15CasHQZR57EventPeriod::read(Vtl15CpsEventPeriod& section,
                                     const OqtMeterRecordingConfiguration& record) const
{
    Vtl15CasR35EventPeriod::read(section, record);
    if (record.startMode() == StartMode_Inrush) {
        const double lengthMs =
            double(record.startTimeSpan().totalSeconds()) * kMillisecondsPerSecond
            + kInrushMarginMs;
        for (int dataType : {int(Period::DataType_Oscillogram), int(Period::DataType_Rms)}) {
            section.setEventPeriod(dataType, Period::Parameter_Length, lengthMs);
            section.setEventPeriod(dataType, Period::Parameter_Pretrigger, kInrushMarginMs);
        }
    }
    readTransientsPeriods(section, record);
}

} // namespace Vtl15
