#pragma once

namespace Vtl15 {

// The memory estimate of the R18 sessions (over the link and on the card): the recording data
// per second of the point of the given settings document, over the separate-record schema of the
// user's records (the R18 stores no norm record), with the waveform record size of the point's
// nominal frequency (614 for 50 Hz, 512 for 60 Hz, none otherwise). 0 without the installed
// point schemas, for a number that names no point or without a schema. Used on the thread that
// owns the settings documents.
double estimateR18RecordingMemory(int documentIndex, int pointNumber);

} // namespace Vtl15
