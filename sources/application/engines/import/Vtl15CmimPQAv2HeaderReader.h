#pragma once

#include "Vtl15ImimPQAHeaderReader.h"

namespace Vtl15 {

// The 23-byte block header of layouts 2 and 3: length at 2, version at 4, flags at 5, averaging
// code at 6, biased start and end at 15 and 19.
class Vtl15CmimPQAv2HeaderReader final : public Vtl15ImimPQAHeaderReader
{
public:
    int layoutGeneration() const override { return 5; }
    Vtl15CmtDateTimeRange timeRange(Vtl15CmtDateTime base) const override;
    quint8 averagingPeriod() const override { return commonAveraging(byteAt(6)); }
    int fixedLength() const override { return 23; }
    bool checkHeader() const override;
};

} // namespace Vtl15
