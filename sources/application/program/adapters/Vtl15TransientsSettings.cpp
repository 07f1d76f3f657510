/*
 * Moves the transients settings between a point record's transients group and two document
 * sections. Each public function first fetches the group through transientsGroup() and returns
 * false before touching anything when there is none. Sampling codes pass through the two code
 * tables, and period counts are clamped because the group's fields are unsigned and the section's
 * are int.
 */
#include "Vtl15TransientsSettings.h"

#include "Vtl15SettingsCodeTables.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35GroupTransients.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsEventPeriod.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <limits>

namespace Vtl15 {

namespace {

using Period = Vtl15CpsEventPeriod;

// Stands in for a code without an entry in either direction; as a device code it equals the 10 MHz
// code, as a document code it means "Disabled".
constexpr int kUnknownSamplingCode = 0;

// Serves const and mutable records alike: the return type is deduced from the groupAs() call,
// whose argument 0 is never evaluated there.
template <typename Record>
auto transientsGroup(Record& record)
    -> decltype(record.groups().template groupAs<Vtl15CmsR35GroupTransients>(0))
{
    auto* group = record.groups().template groupAs<Vtl15CmsR35GroupTransients>(
        Vtl15CmsR35Consts::GroupId_35_Transients);
    if (!group)
        qWarning() << "null pointer";
    return group;
}

int deviceSamplingCode(int documentCode)
{
    // Set before the lookup because findCode() does not write on failure; a document code of 9
    // logs the warning and returns 0.
    int deviceCode = kUnknownSamplingCode;
    if (!findCode(transientSamplingFrequencyDeviceCodes(), documentCode, deviceCode))
        qWarning() << "invalid data type" << documentCode;
    return deviceCode;
}

// A count of the section as the group's 32-bit field; negative counts give 0.
quint32 toField32(int count)
{
    // A plain cast would wrap a negative count: -1 would become 4294967295.
    return count > 0 ? quint32(count) : 0u;
}

// Fields above the int maximum are capped, since the cast alone could turn them negative:
// 3000000000 gives 2147483647.
int toCount(quint32 field)
{
    return int(std::min<quint32>(field, quint32(std::numeric_limits<int>::max())));
}

} // namespace

bool writeTransientsSampling(OqtMeterRecordingConfiguration& record,
                             const Vtl15CpsAdditional& section)
{
    Vtl15CmsR35GroupTransients* group = transientsGroup(record);
    if (!group)
        return false;
    group->setSamplingFrequency(deviceSamplingCode(section.transientsSamplingFrequency()));
    group->setDetectionMethod(section.transientsDetectionMethod());
    return true;
}

bool readTransientsSampling(Vtl15CpsAdditional& section,
                            const OqtMeterRecordingConfiguration& record)
{
    const Vtl15CmsR35GroupTransients* group = transientsGroup(record);
    if (!group)
        return false;
    // The device has no code for "Disabled": it shares the 10 MHz code and reads back as 10 MHz.
    const int deviceCode = group->samplingFrequency();
    int documentCode = kUnknownSamplingCode;
    // An unmapped device code is only logged; the section still receives 0, and the detection
    // method is still read.
    if (!findCode(transientSamplingFrequencyDocumentCodes(), deviceCode, documentCode))
        qWarning() << "invalid data type" << deviceCode;
    section.setTransientsSamplingFrequency(documentCode);
    section.setTransientsDetectionMethod(group->detectionMethod());
    return true;
}

bool writeTransientsPeriods(OqtMeterRecordingConfiguration& record,
                            const Vtl15CpsEventPeriod& section)
{
    Vtl15CmsR35GroupTransients* group = transientsGroup(record);
    if (!group)
        return false;
    group->setPeriodBefore(
        toField32(section.eventPeriodValue(Period::DataType_Transients, Period::Parameter_Length)));
    group->setPeriodAfter(toField32(
        section.eventPeriodValue(Period::DataType_Transients, Period::Parameter_Pretrigger)));
    return true;
}

bool readTransientsPeriods(Vtl15CpsEventPeriod& section,
                           const OqtMeterRecordingConfiguration& record)
{
    const Vtl15CmsR35GroupTransients* group = transientsGroup(record);
    if (!group)
        return false;
    section.setEventPeriodValue(Period::DataType_Transients, Period::Parameter_Length,
                                toCount(group->periodBefore()));
    section.setEventPeriodValue(Period::DataType_Transients, Period::Parameter_Pretrigger,
                                toCount(group->periodAfter()));
    return true;
}

} // namespace Vtl15
