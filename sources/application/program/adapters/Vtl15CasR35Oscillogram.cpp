/*
 * Moves the oscillogram settings by handing each table row to writeRow or readRow, voltage and
 * current rows first, then the event-only rows. Both directions walk the same two tables, so a row
 * added to one of them is written as well as read.
 */
#include "Vtl15CasR35Oscillogram.h"

#include "Vtl15R35OscillogramRows.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CpsOscillogramOverridable.h"

namespace Vtl15 {

using namespace R35OscillogramRows;

void Vtl15CasR35Oscillogram::write(OqtMeterRecordingConfiguration& record,
                                   const Vtl15CpsOscillogramOverridable& section) const
{
    for (const OscillogramRow& row : kVoltageCurrentRows)
        writeRow(record, section, row);
    for (const OscillogramRow& row : kEventOnlyRows)
        writeRow(record, section, row);
}

void Vtl15CasR35Oscillogram::read(Vtl15CpsOscillogramOverridable& section,
                                  const OqtMeterRecordingConfiguration& record) const
{
    for (const OscillogramRow& row : kVoltageCurrentRows)
        readRow(section, record, row);
    for (const OscillogramRow& row : kEventOnlyRows)
        readRow(section, record, row);
}

} // namespace Vtl15
