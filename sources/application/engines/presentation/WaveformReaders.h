#pragma once

#include "Vtl15IestWaveformReader.h"
#include "WaveformLayout.h"

#include <memory>

namespace Vtl15 {

class Vtl15CpsMeasurementPoint;
class Vtl15IeaArchiver;

// The waveform readers of an archive, each over the settings its recording was made with (the
// point the archive's settings image gives). The readers keep a reference to the archive, which
// must outlive them; they are not yet open. Synchronous, on the caller's thread.

// The oscillogram layout of a point: its analyzer type, nominal frequency code and the waveform
// event periods (before the trigger, whole record).
Status oscillogramLayout(const Vtl15CpsMeasurementPoint& point, WaveformLayout& layout);
// The RMS layout of a point: the RMS event periods (whole record, before the trigger).
Status rmsLayout(const Vtl15CpsMeasurementPoint& point, WaveformLayout& layout);

// The oscillogram reader (the inrush reader for a recording in start mode 4); the empty
// reader when the archive has no "O/B1". Never null.
std::unique_ptr<Vtl15IestWaveformReader> createOscillogramsReader(const Vtl15IeaArchiver& archive);
// The stored RMS reader; null when the archive has no "R/B1".
std::unique_ptr<Vtl15IestWaveformReader> createStoredRmsReader(const Vtl15IeaArchiver& archive);
// The control-signal reader of both sets, over the RMS quantities of the recording's schema; the
// empty reader without "S/B1" and "S/B2".
std::unique_ptr<Vtl15IestWaveformReader> createSignalsReader(const Vtl15IeaArchiver& archive);
// The transient reader; the empty reader without "T/B1".
std::unique_ptr<Vtl15IestWaveformReader> createTransientsReader(const Vtl15IeaArchiver& archive);
// RMS values computed from the archive's oscillograms; null when there is no oscillogram index.
std::unique_ptr<Vtl15IestWaveformReader>
createRmsFromOscillogramsReader(const Vtl15IeaArchiver& archive);
// The stored RMS reader, else RMS computed from oscillograms, else the empty reader.
std::unique_ptr<Vtl15IestWaveformReader> createRmsReader(const Vtl15IeaArchiver& archive);

} // namespace Vtl15
