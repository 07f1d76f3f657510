#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35GroupMaxMultiple;

// Codec of the R35 groups of two or four maxima: parameter word, then each value.
class Vtl15CssR35v6msGroupMaxMultiple_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kElementSizeBytes = 4;

    // record must outlive the codec; count is 2 or 4 by the group's kind.
    Vtl15CssR35v6msGroupMaxMultiple_Entire(Vtl15CmsR35GroupMaxMultiple* record, int count);
    ~Vtl15CssR35v6msGroupMaxMultiple_Entire() override;

    // 2 + 4 x count bytes; a record holding another number of elements gives
    // Status_SizeInvalid and output is unchanged.
    Status serialize(QByteArray& output) override;
    // Exactly sizeBytes() bytes, else Status_SizeInvalid and nothing changes; element i is
    // stored at index i (the record ends up holding count elements).
    Status deserialize(const QByteArray& input) override;

    int sizeBytes() const { return 2 + kElementSizeBytes * m_count; }

private:
    Vtl15CmsR35GroupMaxMultiple* m_record = nullptr;
    int m_count = 2;
};

} // namespace Vtl15
