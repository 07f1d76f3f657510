#pragma once

#include "PqaRecordedPoint.h"

#include <functional>
#include <memory>

namespace Vtl15 {

class Vtl15IeaArchiver;
class Vtl15IestWaveformReader;

// How the event import of the model strategies asks an archive being imported whether an
// oscillogram is stored at an event's instant. The reader over an archive's recording settings
// lives above the catalogue, so the program installs its factory at start-up; without one the
// import marks no event as having a waveform.
using ImportOscillogramsReaderFactory =
    std::function<std::unique_ptr<Vtl15IestWaveformReader>(const Vtl15IeaArchiver& archive)>;

// Thread-safe; an empty factory removes the installed one.
void setImportOscillogramsReaderFactory(ImportOscillogramsReaderFactory factory);
// The installed factory's reader over the archive, else (or when it gives none) a reader that
// never has data. Never null.
std::unique_ptr<Vtl15IestWaveformReader> importOscillogramsReader(const Vtl15IeaArchiver& archive);

// The aggregate import's question whether the archive being imported holds an oscillogram at the
// end of a row, through the installed reader (opened once, kept by the test). Empty when the
// archive holds no oscillograms or the reader does not open: the import then writes no
// oscillogram index. The archive must outlive the test; importer thread.
PqaRecordedPoint::WaveformTest importWaveformTest(const Vtl15IeaArchiver& archive);

} // namespace Vtl15
