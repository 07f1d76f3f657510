#pragma once

#include "Vtl15CmsR26RegistrationProtection.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of an R26 analyzer's protection ("OZ"/"ZZ"), 7 bytes: the flags byte (bit 0 sleep mode,
// bit 1 keyboard lock, bit 2 the third flag), then the keyboard and the analyzer code as three
// ASCII digits each.
class Vtl15CssR26msRegistrationProtection_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 7;

    // record must outlive the codec.
    explicit Vtl15CssR26msRegistrationProtection_Entire(Vtl15CmsR26RegistrationProtection* record);
    ~Vtl15CssR26msRegistrationProtection_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly 7 bytes, else Status_SizeInvalid. All three flags are read back, so a protection
    // read and written again keeps the analyzer's third flag. A code that is not a number gives
    // the code codec's Status_ArgumentInvalid; the record changes only on success.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26RegistrationProtection* m_record = nullptr;
};

} // namespace Vtl15
