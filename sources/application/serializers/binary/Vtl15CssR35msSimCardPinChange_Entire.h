#pragma once

#include "SimCardCodes.h"
#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35SimCardPinChange;

// Codec of a SIM PIN change (16 bytes): the new PIN, then the old one, each Latin-1 NUL padded to
// 8 bytes.
class Vtl15CssR35msSimCardPinChange_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 2 * SimCardCodes::kCodeBytes;
    static constexpr int kPinBytes = SimCardCodes::kCodeBytes;

    // record must outlive the codec.
    explicit Vtl15CssR35msSimCardPinChange_Entire(Vtl15CmsR35SimCardPinChange* record);
    ~Vtl15CssR35msSimCardPinChange_Entire() override;

    // A PIN longer than 8 characters gives Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // Exactly 16 bytes, else Status_SizeInvalid.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35SimCardPinChange* m_record = nullptr;
};

} // namespace Vtl15
