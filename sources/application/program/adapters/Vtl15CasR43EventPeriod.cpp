/*
 * Runs the R35 event-period conversion first and the transients periods after it, in both
 * directions, on the same record and section.
 */
#include "Vtl15CasR43EventPeriod.h"

#include "Vtl15TransientsSettings.h"

namespace Vtl15 {

void Vtl15CasR43EventPeriod::write(OqtMeterRecordingConfiguration& record,
                                   const Vtl15CpsEventPeriod& section) const
{
    // The qualified name calls the base version directly; an unqualified call would recurse into
    // this override.
    Vtl15CasR35EventPeriod::write(record, section);
    writeTransientsPeriods(record, section);
}

void Vtl15CasR43EventPeriod::read(Vtl15CpsEventPeriod& section,
                                  const OqtMeterRecordingConfiguration& record) const
{
    Vtl15CasR35EventPeriod::read(section, record);
    readTransientsPeriods(section, record);
}

} // namespace Vtl15
