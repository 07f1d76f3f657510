#pragma once

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsAdditional;
class Vtl15CpsEventPeriod;

// The transients part of the settings conversions of the models that record transients (R43,
// HQZ-R57): sampling frequency, detection method and the transient record's periods, moved to
// and from the transients group (37) of a point record. Each returns false, after the warning
// "null pointer", when the record has no transients group; the caller's conversion ends there.

// Sampling frequency through transientSamplingFrequencyDeviceCodes (a code without an entry logs
// "invalid data type" and is sent as 0), detection method unchanged.
bool writeTransientsSampling(OqtMeterRecordingConfiguration& record,
                             const Vtl15CpsAdditional& section);
// The group's code through transientSamplingFrequencyDocumentCodes (a code without an entry logs
// "invalid data type" and reads as 0). "Disabled" has no device code: it is sent as 10 MHz and
// reads back as 10 MHz.
bool readTransientsSampling(Vtl15CpsAdditional& section,
                            const OqtMeterRecordingConfiguration& record);

// Record length (data type 2, parameter 0) and pretrigger (parameter 1) counts.
bool writeTransientsPeriods(OqtMeterRecordingConfiguration& record,
                            const Vtl15CpsEventPeriod& section);
bool readTransientsPeriods(Vtl15CpsEventPeriod& section,
                           const OqtMeterRecordingConfiguration& record);

} // namespace Vtl15
