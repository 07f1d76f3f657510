#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35ClampsOrientation;

// Codec of the clamps orientation: per wire L1, L2, L3, N one byte, 1 inverted, 0 not. 4 bytes.
class Vtl15CssR35msClampsOrientation_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 4;

    // record must outlive the codec.
    explicit Vtl15CssR35msClampsOrientation_Entire(Vtl15CmsR35ClampsOrientation* record);
    ~Vtl15CssR35msClampsOrientation_Entire() override;

    // A wire missing from the record is written as not inverted.
    Status serialize(QByteArray& output) override;
    // Exactly four bytes, else Status_SizeInvalid; a byte other than 0 or 1 gives
    // Status_ArgumentInvalid with the wires before it set.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35ClampsOrientation* m_record = nullptr;
};

} // namespace Vtl15
