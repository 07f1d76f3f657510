#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35Pretrigger;

// Codec of a pretrigger in the R35 point images: period before, period after, unsigned 16-bit
// little-endian each.
class Vtl15CssR35msPretrigger_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 4;

    // record must outlive the codec.
    explicit Vtl15CssR35msPretrigger_Entire(Vtl15CmsR35Pretrigger* record);
    ~Vtl15CssR35msPretrigger_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly four bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35Pretrigger* m_record = nullptr;
};

} // namespace Vtl15
