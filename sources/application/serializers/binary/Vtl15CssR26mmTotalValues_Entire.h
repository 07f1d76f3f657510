#pragma once

#include "Vtl15CmmR26TotalValues.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the 24 live values of the whole system: its floats in block order, 4 bytes each, 96 bytes.
class Vtl15CssR26mmTotalValues_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 96;

    // record must outlive the codec.
    explicit Vtl15CssR26mmTotalValues_Entire(Vtl15CmmR26TotalValues* record);
    ~Vtl15CssR26mmTotalValues_Entire() override;

    Status serialize(QByteArray& output) override;
    // At least 96 bytes (else "Invalid size:" and Status_SizeInvalid); bytes after them are ignored; the record changes only on success.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR26TotalValues* m_record = nullptr;
};

} // namespace Vtl15
