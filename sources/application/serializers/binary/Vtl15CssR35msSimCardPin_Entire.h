#pragma once

#include "SimCardCodes.h"
#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35SimCardPin;

// Codec of a SIM PIN: Latin-1, NUL padded to 8 bytes; a longer PIN gives Status_ArgumentInvalid.
class Vtl15CssR35msSimCardPin_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = SimCardCodes::kCodeBytes;

    // record must outlive the codec.
    explicit Vtl15CssR35msSimCardPin_Entire(Vtl15CmsR35SimCardPin* record);
    ~Vtl15CssR35msSimCardPin_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly 8 bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35SimCardPin* m_record = nullptr;
};

} // namespace Vtl15
