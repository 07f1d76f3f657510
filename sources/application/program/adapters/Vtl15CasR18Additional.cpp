/*
 * Both directions pass their arguments unchanged to R35AdditionalOptions, so the conversion rules
 * are kept there and a change to them also affects its other callers.
 */
#include "Vtl15CasR18Additional.h"

#include "Vtl15R35AdditionalOptions.h"

namespace Vtl15 {

void Vtl15CasR18Additional::write(OqtMeterRecordingConfiguration& record,
                                  const Vtl15CpsAdditional& section) const
{
    R35AdditionalOptions::write(record, section);
}

void Vtl15CasR18Additional::read(Vtl15CpsAdditional& section,
                                 const OqtMeterRecordingConfiguration& record) const
{
    R35AdditionalOptions::read(section, record);
}

} // namespace Vtl15
