#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmoR35DataRemoval;

// Codec of the data-removal confirmation: per point 1 to 4 one byte, 1 selected, 0 not. 4 bytes.
class Vtl15CssR35moDataRemoval_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 4;

    // record must outlive the codec.
    explicit Vtl15CssR35moDataRemoval_Entire(Vtl15CmoR35DataRemoval* record);
    ~Vtl15CssR35moDataRemoval_Entire() override;

    // A point without an entry is written as 0.
    Status serialize(QByteArray& output) override;
    // Exactly four bytes, else Status_SizeInvalid; a byte other than 0 or 1 gives
    // Status_ArgumentInvalid with the points before it set.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmoR35DataRemoval* m_record = nullptr;
};

} // namespace Vtl15
