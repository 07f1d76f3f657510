#pragma once

#include "Vtl15IssSerializer.h"

namespace Vtl15 {

// Codec of one float as a signed 16-bit little-endian integer holding the value times a fixed
// scale factor (the R35 and R26 images use 10: 230.0 is stored as 2300).
class Vtl15CssmgFloat16 final : public Vtl15IssSerializer
{
public:
    static constexpr int kSizeBytes = 2;

    // How the scaled product becomes an integer. The codes never change.
    enum Rounding : int {
        // The R35 point images (hystereses): the single-precision product, when 0 or more, is
        // truncated toward zero (0.7 gives 7, 1.29 gives 12); a negative one is rounded with
        // halves away from zero.
        Rounding_TruncatePositive = 0,
        // The R26 images and the R35 RVC thresholds: the single-precision product is rounded to
        // the nearest integer, halves away from zero for both signs (12.5 gives 13, -12.5 gives
        // -13).
        Rounding_Nearest = 1
    };

    // value must outlive the codec; factor must not be 0. The two image families round
    // differently (1.29 at factor 10 is 12 for R35 and 13 for R26), so the rounding has no
    // default: every caller names the rule of its image, also when it only reads.
    Vtl15CssmgFloat16(float* value, int factor, Rounding rounding);
    ~Vtl15CssmgFloat16() override;

    // Rounds as chosen at construction. A NaN, or a product outside the 16-bit range, gives
    // Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // Exactly two bytes, else Status_SizeInvalid and the float becomes 0.
    Status deserialize(const QByteArray& input) override;

private:
    float* m_value = nullptr;
    int m_factor = 1;
    Rounding m_rounding = Rounding_TruncatePositive;
};

} // namespace Vtl15
