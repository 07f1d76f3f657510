#include "Vtl15CasR57EventPeriod.h"

#include "Vtl15TransientsSettings.h"

#include "OqtMeterRecordingConfiguration.h"
#include "ScheduleDateTime.h"
#include "Vtl15CpsEventPeriod.h"

namespace Vtl15 {

namespace {

using Period = Vtl15CpsEventPeriod;

constexpr quint64 kSecondsPerYear = 31104000; // 360 days
constexpr quint64 kSecondsPerMonth = 2592000; // 30 days
constexpr quint64 kSecondsPerDay = 86400;
constexpr quint64 kSecondsPerHour = 3600;
constexpr quint64 kSecondsPerMinute = 60;
constexpr double kMillisecondsPerSecond = 1000.0;
// An inrush record reaches this far beyond the start time span, and as far before the trigger.
constexpr double kInrushMarginMs = 2000.0;

} // namespace

quint64 Vtl15CasR57EventPeriod::spanSeconds(const OqtCommunication::ScheduleDateTime& span)
{
    return quint64(span.yearWord) * kSecondsPerYear + quint64(span.month) * kSecondsPerMonth
        + quint64(span.day) * kSecondsPerDay + quint64(span.hour) * kSecondsPerHour
        + quint64(span.minute) * kSecondsPerMinute + quint64(span.second);
}

void Vtl15CasR57EventPeriod::write(OqtMeterRecordingConfiguration& record,
                                   const Vtl15CpsEventPeriod& section) const
{
    Vtl15CasR35EventPeriod::write(record, section);
    writeTransientsPeriods(record, section);
}

void Vtl15CasR57EventPeriod::read(Vtl15CpsEventPeriod& section,
                                  const OqtMeterRecordingConfiguration& record) const
{
    Vtl15CasR35EventPeriod::read(section, record);
    if (record.startMode() == StartMode_Inrush) {
        // The largest span (about 2.04e12 s) gives about 2.04e15 ms, exactly representable in a
        // double; the section's setter refuses a count beyond its integer range.
        const double lengthMs =
            double(spanSeconds(record.startTimeSpan())) * kMillisecondsPerSecond + kInrushMarginMs;
        for (int dataType : {int(Period::DataType_Oscillogram), int(Period::DataType_Rms)}) {
            section.setEventPeriod(dataType, Period::Parameter_Length, lengthMs);
            section.setEventPeriod(dataType, Period::Parameter_Pretrigger, kInrushMarginMs);
        }
    }
    readTransientsPeriods(section, record);
}

} // namespace Vtl15
