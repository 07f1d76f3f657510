#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsR26Current;

// Codec of the R26 current record: the group word with oscillograms and value type, then the value
// ranges of L1, L2, L3 and N (34 bytes).
class Vtl15CssR26msCurrent_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 34;

    // record must outlive the codec.
    explicit Vtl15CssR26msCurrent_Entire(Vtl15CmsR26Current* record);
    ~Vtl15CssR26msCurrent_Entire() override;

    // Replaces output with the 34 bytes.
    Status serialize(QByteArray& output) override;
    // Exactly 34 bytes, else Status_SizeInvalid. The group is read into a new group and every
    // range into a new range; the record changes only when all of them were read.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26Current* m_record = nullptr;
};

} // namespace Vtl15
