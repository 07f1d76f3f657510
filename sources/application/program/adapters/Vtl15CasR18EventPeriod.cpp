#include "Vtl15CasR18EventPeriod.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CpsEventPeriod.h"

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

using Config = OqtMeterRecordingConfiguration;
using Period = Vtl15CpsEventPeriod;

constexpr double kLargestField16 = std::numeric_limits<quint16>::max();

// A count or a time of the section as a 16-bit field: cut towards zero and limited to the
// field's range, so that a value too large for the field reaches the analyzer as the longest
// period it can hold rather than as the remainder of a wrap; no number (a missing time unit)
// gives 0.
quint16 toField16(double value)
{
    if (std::isnan(value))
        return 0;
    const double whole = std::trunc(value);
    if (!(whole > 0.0))
        return 0;
    return whole >= kLargestField16 ? quint16(kLargestField16) : quint16(whole);
}

} // namespace

void Vtl15CasR18EventPeriod::write(OqtMeterRecordingConfiguration& record,
                                   const Vtl15CpsEventPeriod& section) const
{
    Vtl15CmsR35Pretrigger waveforms = record.pretrigger(Config::ValueKind_Waveforms);
    waveforms.setPeriodBefore(toField16(
        section.eventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Length)));
    waveforms.setPeriodAfter(toField16(
        section.eventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Pretrigger)));
    record.setPretrigger(Config::ValueKind_Waveforms, waveforms);

    // The analyzer takes the RMS trace's length and pretrigger as time, as every model of the
    // family does, not as counts of the section's step.
    Vtl15CmsR35Pretrigger rms = record.pretrigger(Config::ValueKind_Rms);
    rms.setPeriodBefore(
        toField16(section.eventPeriod(Period::DataType_Rms, Period::Parameter_Length)));
    rms.setPeriodAfter(
        toField16(section.eventPeriod(Period::DataType_Rms, Period::Parameter_Pretrigger)));
    record.setPretrigger(Config::ValueKind_Rms, rms);
}

void Vtl15CasR18EventPeriod::read(Vtl15CpsEventPeriod& section,
                                  const OqtMeterRecordingConfiguration& record) const
{
    // The periods are taken from what the analyzer holds: were they reset to the section's
    // minima here, the next send would overwrite the analyzer's periods with those minima.
    const Vtl15CmsR35Pretrigger waveforms = record.pretrigger(Config::ValueKind_Waveforms);
    section.setEventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Length,
                                waveforms.periodBefore());
    section.setEventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Pretrigger,
                                waveforms.periodAfter());

    const Vtl15CmsR35Pretrigger rms = record.pretrigger(Config::ValueKind_Rms);
    section.setEventPeriod(Period::DataType_Rms, Period::Parameter_Length, rms.periodBefore());
    section.setEventPeriod(Period::DataType_Rms, Period::Parameter_Pretrigger, rms.periodAfter());
}

} // namespace Vtl15
