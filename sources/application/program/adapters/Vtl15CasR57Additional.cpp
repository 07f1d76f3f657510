/*
 * Extends the R35 additional-options conversion with the transients sampling settings. Each
 * direction runs the R35 step first and the transients step second, on the same record and
 * section.
 */
#include "Vtl15CasR57Additional.h"

#include "Vtl15TransientsSettings.h"

namespace Vtl15 {

void Vtl15CasR57Additional::write(OqtMeterRecordingConfiguration& record,
                                  const Vtl15CpsAdditional& section) const
{
    Vtl15CasR35Additional::write(record, section);
    writeTransientsSampling(record, section);
}

void Vtl15CasR57Additional::read(Vtl15CpsAdditional& section,
                                 const OqtMeterRecordingConfiguration& record) const
{
    Vtl15CasR35Additional::read(section, record);
    readTransientsSampling(section, record);
}

} // namespace Vtl15
