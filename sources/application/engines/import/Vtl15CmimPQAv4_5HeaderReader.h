#pragma once

#include "Vtl15ImimPQAHeaderReader.h"

namespace Vtl15 {

// The 24-byte block header of layouts 4 and 5: length at 2, version at 4, flags at 5, averaging
// code at 7 (with codes of its own for clock-aligned and short averagings), biased start and end
// at 16 and 20.
class Vtl15CmimPQAv4_5HeaderReader final : public Vtl15ImimPQAHeaderReader
{
public:
    int layoutGeneration() const override { return 5; }
    Vtl15CmtDateTimeRange timeRange(Vtl15CmtDateTime base) const override;
    // Clock-aligned, or code 19 or 25 to 28.
    bool isShortAveraging() const override;
    // The layout's own table first (18→13, 19→5, 20→13, 21→14, 24→13, 25→4, 26→6, 27→7,
    // 28→9), then the common one; 255 for a code in neither.
    quint8 averagingPeriod() const override;
    // Codes 18, 20, 21 and 24.
    bool isClockAveraging() const override;
    int fixedLength() const override { return 24; }
    bool isCode20() const override { return code() == 20; }
    bool isCode19() const override { return code() == 19; }
    bool checkHeader() const override;
    BlockFields blockFields(Vtl15CmtDateTime base) const override;
    int listedLength(const QList<quint32>& lengths, int defaultLength) const override;

private:
    quint8 code() const { return byteAt(7); }
};

} // namespace Vtl15
