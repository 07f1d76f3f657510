#pragma once

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsR35GroupRVC.h"

// Point records shared by the settings-adapter and converter tests of the R35-family models.
namespace R35PointTestData {

// A 230 V wye point with N: 10-minute averages, voltage and current averaged over 200 ms,
// registration intervals 1 to 4 from the n-th of January to the n-th of February 2024, and the
// RVC thresholds given.
inline Vtl15::OqtMeterRecordingConfiguration wyeConfiguration(float rvcFirst, float rvcSecond)
{
    using Config = Vtl15::OqtMeterRecordingConfiguration;
    Config config;
    config.setNominalVoltage(230.0f);
    config.setMainsType(Vtl15::Mains_WyeN);
    config.setAveragingTime(Config::ValueKind_General, Vtl15::Averaging_10min);
    config.setAveragingTime(Config::ValueKind_Voltage, Vtl15::Averaging_200ms);
    config.setAveragingTime(Config::ValueKind_Current, Vtl15::Averaging_200ms);
    for (int n = 1; n <= 4; ++n) {
        Vtl15::Vtl15CmtDateTime start;
        start.setDateTime(2024, 1, n, 0, 0, 0);
        Vtl15::Vtl15CmtDateTime stop;
        stop.setDateTime(2024, 2, n, 0, 0, 0);
        config.setRegistrationInterval(static_cast<Vtl15::Vtl15CmgR35Consts::RegIntervalNumber>(n),
                                       Vtl15::Vtl15CmsTimeInterval(start, stop));
    }
    auto* rvc = config.groups().groupAs<Vtl15::Vtl15CmsR35GroupRVC>(
        Vtl15::Vtl15CmsR35Consts::GroupId_37_RVC);
    rvc->setFirstValue(rvcFirst);
    rvc->setSecondValue(rvcSecond);
    return config;
}

// A record whose rapid-voltage-change thresholds are numbers: the group compares them plainly,
// so a record with its unset (NaN) thresholds equals no record, not even its own copy.
inline Vtl15::OqtMeterRecordingConfiguration comparableRecord()
{
    Vtl15::OqtMeterRecordingConfiguration record;
    Vtl15::Vtl15CmsR35Groups groups = record.groups();
    auto* rvc = static_cast<Vtl15::Vtl15CmsR35GroupRVC*>(
        groups.group(Vtl15::Vtl15CmsR35Consts::GroupId_37_RVC));
    rvc->setFirstValue(5.0f);
    rvc->setSecondValue(1.0f);
    record.setGroups(groups);
    return record;
}

} // namespace R35PointTestData
