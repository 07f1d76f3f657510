/*
 * Copies waveform-logging flags between the oscillogram section and the parameter configuration of
 * one record group, a row at a time. Both walkers find their group through groupOf(), so a row
 * with no usable group changes nothing on either side. A row with withAverages false leaves the
 * periodic flag alone in both directions.
 */
#include "Vtl15R35OscillogramRows.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CpsOscillogramOverridable.h"

namespace Vtl15 {

namespace R35OscillogramRows {

namespace {

using Osc = Vtl15CpsOscillogramOverridable;

// The trailing decltype follows the constness of Groups, so one template gives writeRow() a
// mutable pointer and readRow() a const one. The null test must come first because hasClass takes
// a reference.
template <typename Groups>
auto groupOf(Groups& groups, const OscillogramRow& row) -> decltype(groups.group(0))
{
    auto* group = groups.group(row.groupId);
    return group && row.hasClass(*group) ? group : nullptr;
}

} // namespace

void writeRow(OqtMeterRecordingConfiguration& record, const Vtl15CpsOscillogramOverridable& section,
              const OscillogramRow& row)
{
    Vtl15CmsR35GroupBase* group = groupOf(record.groups(), row);
    if (!group)
        return;
    // Edits a copy and sets it back whole, so the settings this row does not cover keep the values
    // the record had.
    Vtl15CmsR35ParameterConfig config = group->parameterConfig();
    if (row.withAverages)
        config.setLogAverageWaveforms(
            section.isChecked(Osc::OscillogramSource_Periodic, row.measure));
    config.setLogEventWaveforms(section.isChecked(Osc::OscillogramSource_Event, row.measure));
    group->setParameterConfig(config);
}

void readRow(Vtl15CpsOscillogramOverridable& section, const OqtMeterRecordingConfiguration& record,
             const OscillogramRow& row)
{
    const Vtl15CmsR35GroupBase* group = groupOf(record.groups(), row);
    if (!group)
        return;
    const Vtl15CmsR35ParameterConfig& config = group->parameterConfig();
    if (row.withAverages)
        section.setChecked(Osc::OscillogramSource_Periodic, row.measure,
                           config.logAverageWaveforms());
    if (row.measure == MTRVC)
        section.setCheckedStored(Osc::OscillogramSource_Event, row.measure,
                                 config.logEventWaveforms());
    else
        section.setChecked(Osc::OscillogramSource_Event, row.measure, config.logEventWaveforms());
}

} // namespace R35OscillogramRows

} // namespace Vtl15
