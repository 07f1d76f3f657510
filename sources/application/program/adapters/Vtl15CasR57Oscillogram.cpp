#include "Vtl15CasR57Oscillogram.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35GroupTransients.h"
#include "Vtl15CpsOscillogramOverridable.h"

namespace Vtl15 {

namespace {

constexpr int kTransientsMeasure = 35;
constexpr int kEventSource = Vtl15CpsOscillogramOverridable::OscillogramSource_Event;

} // namespace

void Vtl15CasR57Oscillogram::write(OqtMeterRecordingConfiguration& record,
                                   const Vtl15CpsOscillogramOverridable& section) const
{
    Vtl15CasR35Oscillogram::write(record, section);
    auto* group = record.groups().groupAs<Vtl15CmsR35GroupTransients>(
        Vtl15CmsR35Consts::GroupId_35_Transients);
    if (!group)
        return;
    Vtl15CmsR35ParameterConfig config = group->parameterConfig();
    config.setLogEventWaveforms(section.isChecked(kEventSource, kTransientsMeasure));
    group->setParameterConfig(config);
}

void Vtl15CasR57Oscillogram::readExtended(Vtl15CpsOscillogramOverridable& section,
                                          const OqtMeterRecordingConfiguration& record) const
{
    Vtl15CasR35Oscillogram::read(section, record);
    const auto* group = record.groups().groupAs<Vtl15CmsR35GroupTransients>(
        Vtl15CmsR35Consts::GroupId_35_Transients);
    if (!group)
        return;
    section.setChecked(kEventSource, kTransientsMeasure,
                       group->parameterConfig().logEventWaveforms());
}

} // namespace Vtl15
