#pragma once

#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35GroupCurrent.h"
#include "Vtl15CmsR35GroupMax.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15MeasureType.h"

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsOscillogramOverridable;

// Rows and row walkers shared by the waveform converters of the models that keep their
// waveform-logging choices in the flags of the R35 point record's measurement groups. A group
// that is missing or of another class than the row's is skipped silently.
namespace R35OscillogramRows {

// Whether a group is of the class T (or derived from it).
template <typename T>
bool isOfClass(const Vtl15CmsR35GroupBase& group)
{
    return dynamic_cast<const T*>(&group) != nullptr;
}

// One measure whose waveforms are logged through a group's flags; the group must be of the
// row's class. withAverages false: the measure's waveforms are logged with events only.
struct OscillogramRow
{
    int groupId;
    bool (*hasClass)(const Vtl15CmsR35GroupBase&);
    int measure;
    bool withAverages;
};

// Logged with the averages and with events by every model of the family.
constexpr OscillogramRow kVoltageCurrentRows[] = {
    {Vtl15CmsR35Consts::GroupId_0_Voltage, isOfClass<Vtl15CmsR35GroupVoltage>, MTVoltage, true},
    {Vtl15CmsR35Consts::GroupId_1_Current, isOfClass<Vtl15CmsR35GroupCurrent>, MTCurrent, true},
};

// RVC, wave shape and phase jump, for the models that measure them.
constexpr OscillogramRow kEventOnlyRows[] = {
    {Vtl15CmsR35Consts::GroupId_37_RVC, isOfClass<Vtl15CmsR35GroupRVC>, MTRVC, false},
    {Vtl15CmsR35Consts::GroupId_49_Waveshape, isOfClass<Vtl15CmsR35GroupMax>, MTWaveShape, false},
    {Vtl15CmsR35Consts::GroupId_50_PhaseJump, isOfClass<Vtl15CmsR35GroupMax>, MTPhaseJump, false},
};

void writeRow(OqtMeterRecordingConfiguration& record, const Vtl15CpsOscillogramOverridable& section,
              const OscillogramRow& row);
// RVC waveforms are stored as the analyzer reports them, without the availability test.
void readRow(Vtl15CpsOscillogramOverridable& section, const OqtMeterRecordingConfiguration& record,
             const OscillogramRow& row);

} // namespace R35OscillogramRows

} // namespace Vtl15
