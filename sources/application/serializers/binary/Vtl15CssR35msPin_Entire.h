#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35Pin;

// Codec of an R35 access code as three ASCII decimal digits, zero-padded on the left (7 is
// "007").
class Vtl15CssR35msPin_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 3;

    // pin must outlive the codec.
    explicit Vtl15CssR35msPin_Entire(Vtl15CmsR35Pin* pin);
    ~Vtl15CssR35msPin_Entire() override;

    // A code of 1000 or more has no three-digit form: Status_SizeInvalid, nothing written.
    Status serialize(QByteArray& output) override;
    // Exactly three bytes (else Status_SizeInvalid), all decimal digits (else
    // Status_ArgumentInvalid); on failure the code is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35Pin* m_pin = nullptr;
};

} // namespace Vtl15
