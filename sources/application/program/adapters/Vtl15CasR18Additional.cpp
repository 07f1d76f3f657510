#include "Vtl15CasR18Additional.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CpsAdditional.h"

namespace Vtl15 {

namespace {

using Config = OqtMeterRecordingConfiguration;

// The record keeps hystereses in tenths of the document's percent.
constexpr double kHysteresisTenthsPerPercent = 10.0;

} // namespace

void Vtl15CasR18Additional::write(OqtMeterRecordingConfiguration& record,
                                  const Vtl15CpsAdditional& section) const
{
    Vtl15CmsR35ConfigurationFlags flags = record.configurationFlags();
    flags.setMethodThd(section.thdCalculation());
    record.setConfigurationFlags(flags);

    record.setStartMode(static_cast<StartMode>(section.startMode()));
    record.setPointName(section.pointName());

    const float hysteresis = float(section.hysteresis() * kHysteresisTenthsPerPercent);
    record.setHysteresis(Config::ValueKind_General, hysteresis);
    record.setHysteresis(Config::ValueKind_VoltageCurrent, hysteresis);
}

void Vtl15CasR18Additional::read(Vtl15CpsAdditional& section,
                                 const OqtMeterRecordingConfiguration& record) const
{
    section.setThdCalculation(record.configurationFlags().methodThd());
    section.setStartMode(record.startMode());
    section.setPointName(record.pointName());
    section.setHysteresis(double(record.hysteresis(Config::ValueKind_General))
                          / kHysteresisTenthsPerPercent);
}

} // namespace Vtl15
