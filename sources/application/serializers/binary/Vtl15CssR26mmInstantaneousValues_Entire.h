#pragma once

#include "Vtl15CmmR26InstantaneousValues.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the 26 instantaneous live values of one wire: its floats in block order, 4 bytes each, 104 bytes.
class Vtl15CssR26mmInstantaneousValues_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 104;

    // record must outlive the codec.
    explicit Vtl15CssR26mmInstantaneousValues_Entire(Vtl15CmmR26InstantaneousValues* record);
    ~Vtl15CssR26mmInstantaneousValues_Entire() override;

    Status serialize(QByteArray& output) override;
    // At least 104 bytes (else "Invalid size:" and Status_SizeInvalid); bytes after them are ignored; the record changes only on success.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR26InstantaneousValues* m_record = nullptr;
};

} // namespace Vtl15
