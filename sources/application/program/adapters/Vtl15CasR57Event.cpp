/*
 * Adds the transients event to the R35 event conversion. Both directions run the R35 step, fetch
 * the transients group from the record, and copy the threshold and the event switch if the group
 * is there. The returned status is that of the R35 step, so a missing group shows up only in the
 * log.
 */
#include "Vtl15CasR57Event.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35GroupTransients.h"
#include "Vtl15CpsEventOverridable.h"
#include "Vtl15CpsSingleEvent.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// These three values together address one threshold in the section; write() and readExtended()
// must use the same ones for it to survive a round trip.
constexpr int kTransientsMeasure = 35;
constexpr int kTransientsThresholdType = Vtl15CpsSingleEvent::EventThresholdType_Max;
constexpr int kTransientsChannel = Vtl15CpsSingleEvent::kBothSidesChannel;

Vtl15CmsR35GroupTransients* transientsGroup(OqtMeterRecordingConfiguration& record)
{
    auto* group = record.groups().groupAs<Vtl15CmsR35GroupTransients>(
        Vtl15CmsR35Consts::GroupId_35_Transients);
    if (!group)
        qWarning() << "null pointer";
    return group;
}

} // namespace

Status Vtl15CasR57Event::write(OqtMeterRecordingConfiguration& record,
                               const Vtl15CpsEventOverridable& section) const
{
    const Status status = Vtl15CasR35Event::write(record, section);
    Vtl15CmsR35GroupTransients* group = transientsGroup(record);
    if (!group)
        return status;
    // The group takes a float, so a threshold with more digits is rounded here, and reading it
    // back widens the rounded value.
    group->setThreshold(float(
        section.eventThreshold(kTransientsMeasure, kTransientsThresholdType, kTransientsChannel)));
    // The configuration is fetched, changed in one switch and set back, so its other settings are
    // kept.
    Vtl15CmsR35ParameterConfig config = group->parameterConfig();
    config.setRegisterEvents(section.isEventChecked(kTransientsMeasure));
    group->setParameterConfig(config);
    return status;
}

// Separate from read(), which this class does not override: a caller that needs the transients
// event must call this one.
Status Vtl15CasR57Event::readExtended(Vtl15CpsEventOverridable& section,
                                      OqtMeterRecordingConfiguration& record) const
{
    const Status status = Vtl15CasR35Event::read(section, record);
    const Vtl15CmsR35GroupTransients* group = transientsGroup(record);
    if (!group)
        return status;
    section.setEventThreshold(kTransientsMeasure, kTransientsThresholdType, kTransientsChannel,
                              double(group->threshold()));
    section.setEventChecked(kTransientsMeasure, group->parameterConfig().registerEvents());
    return status;
}

} // namespace Vtl15
