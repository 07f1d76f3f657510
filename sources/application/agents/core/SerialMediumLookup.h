#pragma once

namespace Vtl15 {

// Gives the RS-232 scans the program's serial-medium settings (setSerialMediumSource): a copy
// of the media presenter's, read on the presenter's thread (at most kSerialMediumReadTimeoutMs
// from another thread; a read that does not come in time scans nothing). Installed once at
// start-up. With it the scans' remembered port settings (setSerialPortMemory): the media
// presenter's serial-port list, read the same way; entries the scans remember and the store of
// the list in the program configuration file (the configuration tracker's
// saveSerialPortSettings) are handed to the presenter's thread without a wait.
void installSerialMediumLookup();

constexpr int kSerialMediumReadTimeoutMs = 2000;

} // namespace Vtl15
