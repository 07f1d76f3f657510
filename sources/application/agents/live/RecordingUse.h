#pragma once

namespace Vtl15 {

class Vtl15Cps;

// What the recording time left on the live status page is worked out from: the analyzer's
// settings as last read from it and the bytes a second the recording of the point takes, as the
// settings controller of the connected model estimates them. False, with nothing to estimate,
// without a controller, without read settings or for a recording that takes no memory.
bool remoteRecordingUse(int pointNumber, const Vtl15Cps*& settings, double& bytesPerSecond);

} // namespace Vtl15
