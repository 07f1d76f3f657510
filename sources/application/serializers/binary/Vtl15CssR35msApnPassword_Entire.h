#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35ApnPassword;

// Codec of the APN password: UTF-8, NUL padded to 32 bytes (a longer one is shortened with a
// warning).
class Vtl15CssR35msApnPassword_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 32;

    // record must outlive the codec.
    explicit Vtl15CssR35msApnPassword_Entire(Vtl15CmsR35ApnPassword* record);
    ~Vtl15CssR35msApnPassword_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly 32 bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35ApnPassword* m_record = nullptr;
};

} // namespace Vtl15
