#pragma once

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsAdditional;

// The additional options every model of the R35 family keeps alike in its point record: THD
// method, start mode, point name and hysteresis. The converters add what their model has more.
namespace R35AdditionalOptions {

// The hysteresis goes to both hysteresis kinds, in tenths of a percent.
void write(OqtMeterRecordingConfiguration& record, const Vtl15CpsAdditional& section);
// The hysteresis comes from the general kind.
void read(Vtl15CpsAdditional& section, const OqtMeterRecordingConfiguration& record);

} // namespace R35AdditionalOptions

} // namespace Vtl15
