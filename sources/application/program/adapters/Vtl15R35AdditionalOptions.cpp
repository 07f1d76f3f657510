/*
 * Copies the additional options between a document section and a point record, converting the
 * hysteresis by a factor of ten in each direction; the other values pass unscaled.
 */
#include "Vtl15R35AdditionalOptions.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CpsAdditional.h"

namespace Vtl15 {

namespace R35AdditionalOptions {

namespace {

using Config = OqtMeterRecordingConfiguration;

// The record keeps hystereses in tenths of the document's percent.
constexpr double kHysteresisTenthsPerPercent = 10.0;

} // namespace

void write(OqtMeterRecordingConfiguration& record, const Vtl15CpsAdditional& section)
{
    // The flags are changed on a local copy and set back whole, so the record's other
    // configuration flags keep their values.
    Vtl15CmsR35ConfigurationFlags flags = record.configurationFlags();
    flags.setMethodThd(section.thdCalculation());
    record.setConfigurationFlags(flags);

    record.setStartMode(static_cast<StartMode>(section.startMode()));
    record.setPointName(section.pointName());

    // A hysteresis of 2.5 percent is stored as 25; read() divides the general kind by the same
    // factor and gets 2.5 again.
    const float hysteresis = float(section.hysteresis() * kHysteresisTenthsPerPercent);
    record.setHysteresis(Config::ValueKind_General, hysteresis);
    record.setHysteresis(Config::ValueKind_VoltageCurrent, hysteresis);
}

void read(Vtl15CpsAdditional& section, const OqtMeterRecordingConfiguration& record)
{
    section.setThdCalculation(record.configurationFlags().methodThd());
    section.setStartMode(record.startMode());
    section.setPointName(record.pointName());
    section.setHysteresis(double(record.hysteresis(Config::ValueKind_General))
                          / kHysteresisTenthsPerPercent);
}

} // namespace R35AdditionalOptions

} // namespace Vtl15
