#pragma once

#include "Vtl15CmmR26Shared.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the 36 shared live values (nine per wire): its floats in block order, 4 bytes each, 144 bytes.
class Vtl15CssR26mmShared_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 144;

    // record must outlive the codec.
    explicit Vtl15CssR26mmShared_Entire(Vtl15CmmR26Shared* record);
    ~Vtl15CssR26mmShared_Entire() override;

    Status serialize(QByteArray& output) override;
    // At least 144 bytes (else "Invalid size:" and Status_SizeInvalid); bytes after them are ignored; the record changes only on success.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR26Shared* m_record = nullptr;
};

} // namespace Vtl15
