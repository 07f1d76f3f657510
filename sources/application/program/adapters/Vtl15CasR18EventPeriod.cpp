#include "Vtl15CasR18EventPeriod.h"

#include "EventPeriodPretriggers.h"

namespace Vtl15 {

void Vtl15CasR18EventPeriod::write(OqtMeterRecordingConfiguration& record,
                                   const Vtl15CpsEventPeriod& section) const
{
    // The analyzer takes the RMS trace's length and pretrigger as time, as every model of the
    // family does, not as counts of the section's step.
    EventPeriodPretriggers::write(record, section);
}

void Vtl15CasR18EventPeriod::read(Vtl15CpsEventPeriod& section,
                                  const OqtMeterRecordingConfiguration& record) const
{
    // The periods are taken from what the analyzer holds: were they reset to the section's
    // minima here, the next send would overwrite the analyzer's periods with those minima.
    EventPeriodPretriggers::read(section, record);
}

} // namespace Vtl15
