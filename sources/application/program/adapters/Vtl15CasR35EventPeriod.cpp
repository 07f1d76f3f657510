/*
 * Leaves the waveform and RMS periods to the EventPeriodPretriggers functions, then moves the
 * control signals' registration time itself. The section has one such time and the record one per
 * signal group, so writing copies it to both groups and reading takes it from the first.
 */
#include "Vtl15CasR35EventPeriod.h"

#include "EventPeriodPretriggers.h"
#include "OqtMeterRecordingConfiguration.h"
#include "RecordGuard.h"
#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CpsEventPeriod.h"

#include <QtCore/QDebug>

namespace Vtl15 {

using EventPeriodPretriggers::toField16;
using Period = Vtl15CpsEventPeriod;

void Vtl15CasR35EventPeriod::write(OqtMeterRecordingConfiguration& record,
                                   const Vtl15CpsEventPeriod& section) const
{
    EventPeriodPretriggers::write(record, section);

    // Converted once, before either lookup, so both groups get the same limited number; 70000, for
    // example, becomes 65535.
    const quint16 registrationTime = toField16(
        section.eventPeriodValue(Period::DataType_ControlSignals, Period::Parameter_Length));
    auto* signal1 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
        Vtl15CmsR35Consts::GroupId_33_ControlSignal_MS1);
    if (missingRecord(signal1))
        return;
    signal1->setRegistrationTime(registrationTime);

    auto* signal2 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
        Vtl15CmsR35Consts::GroupId_34_ControlSignal_MS2);
    // The first group keeps its new time when the second is missing.
    if (missingRecord(signal2))
        return;
    signal2->setRegistrationTime(registrationTime);
}

void Vtl15CasR35EventPeriod::read(Vtl15CpsEventPeriod& section,
                                  const OqtMeterRecordingConfiguration& record) const
{
    EventPeriodPretriggers::read(section, record);

    const auto* signal1 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
        Vtl15CmsR35Consts::GroupId_33_ControlSignal_MS1);
    const auto* signal2 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
        Vtl15CmsR35Consts::GroupId_34_ControlSignal_MS2);
    // Both groups are required although only the first supplies the value; if either is missing,
    // the section keeps its registration time.
    if (missingRecord(signal1) || missingRecord(signal2))
        return;
    if (signal1->registrationTime() != signal2->registrationTime())
        qWarning() << "UR1/UR2 registration time mismatch";
    section.setEventPeriodValue(Period::DataType_ControlSignals, Period::Parameter_Length,
                                signal1->registrationTime());
}

} // namespace Vtl15
