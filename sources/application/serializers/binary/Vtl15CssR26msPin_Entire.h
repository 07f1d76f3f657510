#pragma once

#include "Vtl15CmsR26Pin.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of an R26 protection code as three ASCII decimal digits with leading zeros ("007").
class Vtl15CssR26msPin_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 3;

    // pin must outlive the codec.
    explicit Vtl15CssR26msPin_Entire(Vtl15CmsR26Pin* pin);
    ~Vtl15CssR26msPin_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly three bytes, else Status_SizeInvalid. The bytes up to the first zero byte must be
    // decimal digits only, giving 0 to 999; anything else (letters, blanks, signs, an empty text)
    // logs "Bad argument. Unable to parse codeData" and gives Status_ArgumentInvalid, the code
    // unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26Pin* m_pin = nullptr;
};

} // namespace Vtl15
