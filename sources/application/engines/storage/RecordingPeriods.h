#pragma once

#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QVector>

namespace Vtl15 {

// The time ranges in which an A1 set was recorded, read from its periods entry (set "/M":
// ascending pairs of 8-byte little-endian time stamps). A reversed pair is logged and collapses to
// its end; a trailing part shorter than a pair is ignored. Never empty: a missing entry, or one
// without a complete pair, gives one default range (both ends invalid).
QVector<Vtl15CmtDateTimeRange> readRecordingPeriods(const Vtl15IeaArchiver& archive, int setCode);

} // namespace Vtl15
