#pragma once

#include "Vtl15IssSerializer.h"

namespace Vtl15 {

// Codec of one float as the four bytes of its IEEE 754 single-precision value, little-endian.
class Vtl15CssmgFloat final : public Vtl15IssSerializer
{
public:
    static constexpr int kSizeBytes = 4;

    // value must outlive the codec.
    explicit Vtl15CssmgFloat(float* value);
    ~Vtl15CssmgFloat() override;

    Status serialize(QByteArray& output) override;
    // Exactly four bytes, else Status_SizeInvalid and the float becomes 0.
    Status deserialize(const QByteArray& input) override;

private:
    float* m_value = nullptr;
};

} // namespace Vtl15
