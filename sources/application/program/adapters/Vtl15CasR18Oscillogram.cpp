/*
 * Moves two waveform switches per measure by walking a small table that ties a group number and
 * its expected class to a measure. Both loops get their group through groupOf, which checks the
 * class first, so another quantity needs only another row. Writing changes a copy of the group's
 * config and stores it back, while reading hands the flags to the section.
 */
#include "Vtl15CasR18Oscillogram.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35GroupCurrent.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15CpsOscillogramOverridable.h"
#include "Vtl15MeasureType.h"

#include <array>

namespace Vtl15 {

namespace {

using Osc = Vtl15CpsOscillogramOverridable;

// Accepts classes derived from T too. Each instance is an ordinary function, so the table can hold
// it as a pointer.
template <typename T>
bool isOfClass(const Vtl15CmsR35GroupBase& group)
{
    return dynamic_cast<const T*>(&group) != nullptr;
}

// One measure whose waveforms (with the averages and with events) are logged through the flags
// of a group of the row's class.
struct OscillogramRow {
    int groupId;
    bool (*hasClass)(const Vtl15CmsR35GroupBase&);
    int measure;
};

constexpr std::array<OscillogramRow, 2> kOscillogramRows = {{
    {Vtl15CmsR35Consts::GroupId_0_Voltage, isOfClass<Vtl15CmsR35GroupVoltage>, MTVoltage},
    {Vtl15CmsR35Consts::GroupId_1_Current, isOfClass<Vtl15CmsR35GroupCurrent>, MTCurrent},
}};

// Gives null both for an absent group and for one of the wrong class, so callers need one test.
// The return type follows what group() yields for the Groups passed in, which lets write and read
// share this code.
template <typename Groups>
auto groupOf(Groups& groups, const OscillogramRow& row) -> decltype(groups.group(0))
{
    auto* group = groups.group(row.groupId);
    return group && row.hasClass(*group) ? group : nullptr;
}

} // namespace

void Vtl15CasR18Oscillogram::write(OqtMeterRecordingConfiguration& record,
                                   const Vtl15CpsOscillogramOverridable& section) const
{
    for (const OscillogramRow& row : kOscillogramRows) {
        Vtl15CmsR35GroupBase* group = groupOf(record.groups(), row);
        if (!group)
            continue;
        // Starting from the group's own config matters because the aggregation converter stores
        // its flags through the same config; a fresh one would lose them.
        Vtl15CmsR35ParameterConfig config = group->parameterConfig();
        config.setLogAverageWaveforms(section.isChecked(Osc::OscillogramSource_Periodic,
                                                        row.measure));
        config.setLogEventWaveforms(section.isChecked(Osc::OscillogramSource_Event, row.measure));
        group->setParameterConfig(config);
    }
}

void Vtl15CasR18Oscillogram::read(Vtl15CpsOscillogramOverridable& section,
                                  const OqtMeterRecordingConfiguration& record) const
{
    for (const OscillogramRow& row : kOscillogramRows) {
        const Vtl15CmsR35GroupBase* group = groupOf(record.groups(), row);
        if (!group)
            continue;
        const Vtl15CmsR35ParameterConfig& config = group->parameterConfig();
        section.setChecked(Osc::OscillogramSource_Periodic, row.measure,
                           config.logAverageWaveforms());
        section.setChecked(Osc::OscillogramSource_Event, row.measure, config.logEventWaveforms());
    }
}

} // namespace Vtl15
