#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35UnlockSimCard;

// Codec of a SIM unlock (16 bytes): the PUK, then the new PIN, each as its 8-byte codec writes
// it.
class Vtl15CssR35msUnlockSimCard_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 16;

    // record must outlive the codec.
    explicit Vtl15CssR35msUnlockSimCard_Entire(Vtl15CmsR35UnlockSimCard* record);
    ~Vtl15CssR35msUnlockSimCard_Entire() override;

    // The first part's failure.
    Status serialize(QByteArray& output) override;
    // Exactly 16 bytes, else Status_SizeInvalid; the PUK is stored before the PIN is read.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35UnlockSimCard* m_record = nullptr;
};

} // namespace Vtl15
