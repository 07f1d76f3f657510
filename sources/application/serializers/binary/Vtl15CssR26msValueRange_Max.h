#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsR26ValueRange;

// Codec of the maximum alone of an R26 value range as one float (4 bytes).
class Vtl15CssR26msValueRange_Max final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 4;

    // record must outlive the codec.
    explicit Vtl15CssR26msValueRange_Max(Vtl15CmsR26ValueRange* record);
    ~Vtl15CssR26msValueRange_Max() override;

    Status serialize(QByteArray& output) override;
    // Exactly four bytes, else Status_SizeInvalid; changes only the maximum.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26ValueRange* m_record = nullptr;
};

} // namespace Vtl15
