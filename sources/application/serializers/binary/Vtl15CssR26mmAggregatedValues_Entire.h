#pragma once

#include "Vtl15CmmR26AggregatedValues.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the 27 aggregated live values: its floats in block order, 4 bytes each, 108 bytes.
class Vtl15CssR26mmAggregatedValues_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 108;

    // record must outlive the codec.
    explicit Vtl15CssR26mmAggregatedValues_Entire(Vtl15CmmR26AggregatedValues* record);
    ~Vtl15CssR26mmAggregatedValues_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly 108 bytes, else Status_SizeInvalid; the record changes only on success.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR26AggregatedValues* m_record = nullptr;
};

} // namespace Vtl15
