#pragma once

#include "Vtl15IssR26Serializer.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Codec of an R26 operation status as its one byte (the value itself): the payload of every
// 3-byte status answer. It lives with the telegram base, whose enumeration it codes.
class Vtl15CssR26mgOperationStatusToStream_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 1;

    // value must outlive the codec.
    explicit Vtl15CssR26mgOperationStatusToStream_Entire(Vtl15ItgR26::OperationStatus* value);
    ~Vtl15CssR26mgOperationStatusToStream_Entire() override;

    // A value without a byte logs "invalid status identifier:" and gives Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // Exactly one byte, else Status_SizeInvalid; a byte that names no status logs "invalid status
    // identifier:" and gives Status_ArgumentInvalid. The value changes only on success.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15ItgR26::OperationStatus* m_value = nullptr;
};

} // namespace Vtl15
