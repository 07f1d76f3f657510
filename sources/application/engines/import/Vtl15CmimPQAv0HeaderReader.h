#pragma once

#include "Vtl15ImimPQAHeaderReader.h"

namespace Vtl15 {

// The 20-byte block header of the first aggregate-file layout: signed start and end at 10 and 14
// (units of 100 µs, -1 not set), flags at 18, no length and no averaging code.
class Vtl15CmimPQAv0HeaderReader final : public Vtl15ImimPQAHeaderReader
{
public:
    int layoutGeneration() const override { return 2; }
    quint8 version() const override { return 0; }
    // Byte 18 with bit 5 set when the block spans a quarter-hour mark at minute 15 or 45 (start
    // minute at most 14 and end minute at least 16, or at most 44 and at least 46), else cleared.
    quint8 flags() const override;
    Vtl15CmtDateTimeRange timeRange(Vtl15CmtDateTime base) const override;
    int headerLength(int defaultLength = -1) const override { return defaultLength; }
    bool hasListedLength(const QList<quint32>&) const override { return true; }
    bool hasAveragingCode() const override { return false; }
    int fixedLength() const override { return 20; }
    // Magic "AG"; else the warning "Invalid Header" with the two bytes' value.
    bool checkHeader() const override;

protected:
    // The header itself starts with "AG".
    bool testFollowedByMagic() const override { return checkHeader(); }
};

} // namespace Vtl15
