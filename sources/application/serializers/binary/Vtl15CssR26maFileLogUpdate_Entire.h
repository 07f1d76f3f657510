#pragma once

#include "Vtl15CmaR26LogUpdate.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the payload of an R26 log update ("FP"), 4 bytes: the status flag of points 1 to 4,
// each 0 (false) or 1 (true).
class Vtl15CssR26maFileLogUpdate_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = Vtl15CmaR26LogUpdate::kPointCount;

    // record must outlive the codec.
    explicit Vtl15CssR26maFileLogUpdate_Entire(Vtl15CmaR26LogUpdate* record);
    ~Vtl15CssR26maFileLogUpdate_Entire() override;

    // A stored byte other than 0 and 1 logs "invalid point status:" and gives
    // Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // Exactly 4 bytes, else Status_SizeInvalid; a byte other than 0 and 1 logs "invalid point
    // status value:" and gives Status_ArgumentInvalid. The record changes only on success.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmaR26LogUpdate* m_record = nullptr;
};

} // namespace Vtl15
