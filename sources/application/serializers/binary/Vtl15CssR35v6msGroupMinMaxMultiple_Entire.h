#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35GroupMinMaxMultiple;

// Codec of the R35 groups of two or four ranges: parameter word, then each range.
class Vtl15CssR35v6msGroupMinMaxMultiple_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kElementSizeBytes = 8;

    // record must outlive the codec; count is 2 or 4 by the group's kind.
    Vtl15CssR35v6msGroupMinMaxMultiple_Entire(Vtl15CmsR35GroupMinMaxMultiple* record, int count);
    ~Vtl15CssR35v6msGroupMinMaxMultiple_Entire() override;

    // 2 + 8 x count bytes; a record holding another number of elements gives
    // Status_SizeInvalid and output is unchanged.
    Status serialize(QByteArray& output) override;
    // Exactly sizeBytes() bytes, else Status_SizeInvalid and nothing changes; element i is
    // stored at index i (the record ends up holding count elements).
    Status deserialize(const QByteArray& input) override;

    int sizeBytes() const { return 2 + kElementSizeBytes * m_count; }

private:
    Vtl15CmsR35GroupMinMaxMultiple* m_record = nullptr;
    int m_count = 2;
};

} // namespace Vtl15
