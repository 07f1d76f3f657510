#pragma once

#include "PqaRecordedPoint.h"

namespace Vtl15 {

// The recorded point of an archive being imported, read from its "config" and "analyzer"
// entries through the model's settings adapter and offered to the aggregate schemas through the
// presentation adapter; no settings when the image is missing or the model does not convert it.
PqaRecordedPoint readRecordedPoint(const Vtl15IeaArchiver& archive);

// Gives the aggregate steps of the import strategies (the R35 family, the R57 line and the R91
// meters) readRecordedPoint. Called once at start-up, after the models are installed.
void installRecordedPointSource();

} // namespace Vtl15
