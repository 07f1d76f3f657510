#pragma once

#include "Vtl15IssSerializer.h"

namespace Vtl15 {

// Codec of one float as a signed 16-bit little-endian integer holding the value times a fixed
// scale factor (the R35 point images use 10: 230.0 is stored as 2300).
class Vtl15CssmgFloat16 final : public Vtl15IssSerializer
{
public:
    static constexpr int kSizeBytes = 2;

    // value must outlive the codec; factor must not be 0.
    Vtl15CssmgFloat16(float* value, int factor);
    ~Vtl15CssmgFloat16() override;

    // A product of 0 or more is truncated toward zero, a negative one rounded with halves away
    // from zero. A NaN, or a product outside the 16-bit range, gives Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // Exactly two bytes, else Status_SizeInvalid and the float keeps its value.
    Status deserialize(const QByteArray& input) override;

private:
    float* m_value = nullptr;
    int m_factor = 1;
};

} // namespace Vtl15
