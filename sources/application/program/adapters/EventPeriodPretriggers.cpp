/*
 * Carries the waveform and RMS event periods between a settings section and the pretriggers of a
 * recording configuration. Writing narrows each value through toField16, while reading passes the
 * stored fields on unchanged, so fractions and values beyond 16 bits do not survive a round trip.
 * Both directions pair the section's length with the period before and its pretrigger with the
 * period after; change that pairing only in write and read together.
 */
#include "EventPeriodPretriggers.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CpsEventPeriod.h"

#include <cmath>
#include <limits>

namespace Vtl15 {
namespace EventPeriodPretriggers {

namespace {

using Config = OqtMeterRecordingConfiguration;
using Period = Vtl15CpsEventPeriod;

constexpr double kLargestField16 = std::numeric_limits<quint16>::max();

} // namespace

// Cuts first and compares afterwards: 12.9 gives 12, 0.7 and -3.0 give 0, and 70000.0 or infinity
// gives 65535. The limits come before the cast because converting an out-of-range double to an
// integer is undefined in C++.
quint16 toField16(double value)
{
    if (std::isnan(value))
        return 0;
    const double whole = std::trunc(value);
    if (!(whole > 0.0))
        return 0;
    return whole >= kLargestField16 ? quint16(kLargestField16) : quint16(whole);
}

void write(OqtMeterRecordingConfiguration& record, const Vtl15CpsEventPeriod& section)
{
    // The pretrigger is changed in a local object, so nothing reaches the record until
    // setPretrigger stores it.
    Vtl15CmsR35Pretrigger waveforms = record.pretrigger(Config::ValueKind_Waveforms);
    waveforms.setPeriodBefore(toField16(
        section.eventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Length)));
    waveforms.setPeriodAfter(toField16(
        section.eventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Pretrigger)));
    record.setPretrigger(Config::ValueKind_Waveforms, waveforms);

    Vtl15CmsR35Pretrigger rms = record.pretrigger(Config::ValueKind_Rms);
    rms.setPeriodBefore(
        toField16(section.eventPeriod(Period::DataType_Rms, Period::Parameter_Length)));
    rms.setPeriodAfter(
        toField16(section.eventPeriod(Period::DataType_Rms, Period::Parameter_Pretrigger)));
    record.setPretrigger(Config::ValueKind_Rms, rms);
}

void read(Vtl15CpsEventPeriod& section, const OqtMeterRecordingConfiguration& record)
{
    const Vtl15CmsR35Pretrigger waveforms = record.pretrigger(Config::ValueKind_Waveforms);
    section.setEventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Length,
                                waveforms.periodBefore());
    section.setEventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Pretrigger,
                                waveforms.periodAfter());

    // RMS goes through setEventPeriod, not setEventPeriodValue, matching the getter that write
    // uses for it.
    const Vtl15CmsR35Pretrigger rms = record.pretrigger(Config::ValueKind_Rms);
    section.setEventPeriod(Period::DataType_Rms, Period::Parameter_Length, rms.periodBefore());
    section.setEventPeriod(Period::DataType_Rms, Period::Parameter_Pretrigger, rms.periodAfter());
}

} // namespace EventPeriodPretriggers
} // namespace Vtl15
