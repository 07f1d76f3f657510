#pragma once

#include "Vtl15IeimPQAFragment.h"

#include <QtCore/QVector>

namespace Vtl15 {

// A 15-minute mean built from the two 5-minute values (two floats) of 10-minute blocks: the
// blocks of minutes 0-10 and 30-40 only collect, those of 10-20 and 40-50 write the mean of the
// quarter hour ending at 15 or 45, those of 20-30 and 50-0 the one ending at 30 or 0. The minutes
// come from the block's time-range column (first-layout stamps). Blocks at any other minutes are
// skipped with the warning "invalid record time in 10 minutes norm recording".
class Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg final : public Vtl15IeimPQAFragment
{
public:
    Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg(int destinationOffset, int sourceOffset,
                                                   int timeOffset);

    void convert(uchar* row, const uchar* payload) override;
    bool isPresent(const uchar* payload) override;

    // The mean of exactly three collected values, else NaN (bits 0x7FFFFFFF).
    float mean() const;

private:
    enum class Minutes {
        Collect,
        FirstQuarter,
        SecondQuarter,
        Invalid
    };
    Minutes minutesOf(const uchar* payload) const;
    void values(const uchar* payload, float& first, float& second) const;

    const int m_timeOffset;
    QVector<float> m_collected;
};

} // namespace Vtl15
