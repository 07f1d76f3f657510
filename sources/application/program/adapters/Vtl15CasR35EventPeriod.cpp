#include "Vtl15CasR35EventPeriod.h"

#include "OqtMeterRecordingConfiguration.h"
#include "RecordGuard.h"
#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CpsEventPeriod.h"

#include <QtCore/QDebug>

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

using Config = OqtMeterRecordingConfiguration;
using Period = Vtl15CpsEventPeriod;

constexpr double kLargestCount16 = std::numeric_limits<quint16>::max();

// A count or a time of the section as a 16-bit field: cut towards zero, limited to the field's
// range; no number at all (a missing time unit) gives 0.
quint16 toField16(double value)
{
    if (std::isnan(value))
        return 0;
    const double whole = std::trunc(value);
    if (!(whole > 0.0))
        return 0;
    return whole >= kLargestCount16 ? quint16(kLargestCount16) : quint16(whole);
}

} // namespace

void Vtl15CasR35EventPeriod::write(OqtMeterRecordingConfiguration& record,
                                   const Vtl15CpsEventPeriod& section) const
{
    Vtl15CmsR35Pretrigger waveforms = record.pretrigger(Config::ValueKind_Waveforms);
    waveforms.setPeriodBefore(toField16(
        section.eventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Length)));
    waveforms.setPeriodAfter(toField16(
        section.eventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Pretrigger)));
    record.setPretrigger(Config::ValueKind_Waveforms, waveforms);

    Vtl15CmsR35Pretrigger rms = record.pretrigger(Config::ValueKind_Rms);
    rms.setPeriodBefore(
        toField16(section.eventPeriod(Period::DataType_Rms, Period::Parameter_Length)));
    rms.setPeriodAfter(
        toField16(section.eventPeriod(Period::DataType_Rms, Period::Parameter_Pretrigger)));
    record.setPretrigger(Config::ValueKind_Rms, rms);

    const quint16 registrationTime = toField16(
        section.eventPeriodValue(Period::DataType_ControlSignals, Period::Parameter_Length));
    auto* signal1 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
        Vtl15CmsR35Consts::GroupId_33_ControlSignal_MS1);
    if (missingRecord(signal1))
        return;
    signal1->setRegistrationTime(registrationTime);

    auto* signal2 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
        Vtl15CmsR35Consts::GroupId_34_ControlSignal_MS2);
    if (missingRecord(signal2))
        return;
    signal2->setRegistrationTime(registrationTime);
}

void Vtl15CasR35EventPeriod::read(Vtl15CpsEventPeriod& section,
                                  const OqtMeterRecordingConfiguration& record) const
{
    const Vtl15CmsR35Pretrigger waveforms = record.pretrigger(Config::ValueKind_Waveforms);
    section.setEventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Length,
                                waveforms.periodBefore());
    section.setEventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Pretrigger,
                                waveforms.periodAfter());

    const Vtl15CmsR35Pretrigger rms = record.pretrigger(Config::ValueKind_Rms);
    section.setEventPeriod(Period::DataType_Rms, Period::Parameter_Length, rms.periodBefore());
    section.setEventPeriod(Period::DataType_Rms, Period::Parameter_Pretrigger, rms.periodAfter());

    const auto* signal1 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
        Vtl15CmsR35Consts::GroupId_33_ControlSignal_MS1);
    const auto* signal2 = record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(
        Vtl15CmsR35Consts::GroupId_34_ControlSignal_MS2);
    if (missingRecord(signal1) || missingRecord(signal2))
        return;
    if (signal1->registrationTime() != signal2->registrationTime())
        qWarning() << "UR1/UR2 registration time mismatch";
    section.setEventPeriodValue(Period::DataType_ControlSignals, Period::Parameter_Length,
                                signal1->registrationTime());
}

} // namespace Vtl15
