#include "Vtl15CasR35Oscillogram.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35GroupCurrent.h"
#include "Vtl15CmsR35GroupMax.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15CpsOscillogramOverridable.h"
#include "Vtl15MeasureType.h"

#include <array>

namespace Vtl15 {

namespace {

using Osc = Vtl15CpsOscillogramOverridable;

// Whether a group is of the class T (or derived from it).
template <typename T>
bool isOfClass(const Vtl15CmsR35GroupBase& group)
{
    return dynamic_cast<const T*>(&group) != nullptr;
}

// One measure whose waveforms are logged through a group's flags; the group must be of the
// row's class. RVC, wave shape and phase jump are logged with events only.
struct OscillogramRow {
    int groupId;
    bool (*hasClass)(const Vtl15CmsR35GroupBase&);
    int measure;
    bool withAverages;
};

constexpr std::array<OscillogramRow, 5> kOscillogramRows = {{
    {Vtl15CmsR35Consts::GroupId_0_Voltage, isOfClass<Vtl15CmsR35GroupVoltage>, MTVoltage, true},
    {Vtl15CmsR35Consts::GroupId_1_Current, isOfClass<Vtl15CmsR35GroupCurrent>, MTCurrent, true},
    {Vtl15CmsR35Consts::GroupId_37_RVC, isOfClass<Vtl15CmsR35GroupRVC>, MTRVC, false},
    {Vtl15CmsR35Consts::GroupId_49_Waveshape, isOfClass<Vtl15CmsR35GroupMax>, MTWaveShape, false},
    {Vtl15CmsR35Consts::GroupId_50_PhaseJump, isOfClass<Vtl15CmsR35GroupMax>, MTPhaseJump, false},
}};

template <typename Groups>
auto groupOf(Groups& groups, const OscillogramRow& row) -> decltype(groups.group(0))
{
    auto* group = groups.group(row.groupId);
    return group && row.hasClass(*group) ? group : nullptr;
}

} // namespace

void Vtl15CasR35Oscillogram::write(OqtMeterRecordingConfiguration& record,
                                   const Vtl15CpsOscillogramOverridable& section) const
{
    for (const OscillogramRow& row : kOscillogramRows) {
        Vtl15CmsR35GroupBase* group = groupOf(record.groups(), row);
        if (!group)
            continue;
        Vtl15CmsR35ParameterConfig config = group->parameterConfig();
        if (row.withAverages)
            config.setLogAverageWaveforms(section.isChecked(Osc::OscillogramSource_Periodic,
                                                            row.measure));
        config.setLogEventWaveforms(section.isChecked(Osc::OscillogramSource_Event, row.measure));
        group->setParameterConfig(config);
    }
}

void Vtl15CasR35Oscillogram::read(Vtl15CpsOscillogramOverridable& section,
                                  const OqtMeterRecordingConfiguration& record) const
{
    for (const OscillogramRow& row : kOscillogramRows) {
        const Vtl15CmsR35GroupBase* group = groupOf(record.groups(), row);
        if (!group)
            continue;
        const Vtl15CmsR35ParameterConfig& config = group->parameterConfig();
        if (row.withAverages)
            section.setChecked(Osc::OscillogramSource_Periodic, row.measure,
                               config.logAverageWaveforms());
        // RVC waveforms are stored as the analyzer reports them, without the availability test.
        if (row.measure == MTRVC)
            section.setCheckedStored(Osc::OscillogramSource_Event, row.measure,
                                     config.logEventWaveforms());
        else
            section.setChecked(Osc::OscillogramSource_Event, row.measure,
                               config.logEventWaveforms());
    }
}

} // namespace Vtl15
