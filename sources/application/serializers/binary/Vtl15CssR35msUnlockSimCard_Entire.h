#pragma once

#include "SimCardCodes.h"
#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35UnlockSimCard;

// Codec of a SIM unlock (16 bytes): the PUK, then the new PIN, each Latin-1 NUL padded to
// 8 bytes.
class Vtl15CssR35msUnlockSimCard_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 2 * SimCardCodes::kCodeBytes;

    // record must outlive the codec.
    explicit Vtl15CssR35msUnlockSimCard_Entire(Vtl15CmsR35UnlockSimCard* record);
    ~Vtl15CssR35msUnlockSimCard_Entire() override;

    // A code longer than 8 characters gives Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // Exactly 16 bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35UnlockSimCard* m_record = nullptr;
};

} // namespace Vtl15
