#pragma once

#include "Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg.h"

namespace Vtl15 {

// The 15-minute tangent φ, Q / P of the 15-minute means of active and reactive power built as
// the power columns are; 0 where that is not a number (no power).
class Vtl15CeimPQAFragment5MinPQx3To15MinTgPhi final : public Vtl15IeimPQAFragment
{
public:
    Vtl15CeimPQAFragment5MinPQx3To15MinTgPhi(int destinationOffset, int activeOffset,
                                             int reactiveOffset, int timeOffset);

    void convert(uchar* row, const uchar* payload) override;
    // Both means collect; true only when both have a value to write.
    bool isPresent(const uchar* payload) override;

private:
    Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg m_active;
    Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg m_reactive;
};

} // namespace Vtl15
