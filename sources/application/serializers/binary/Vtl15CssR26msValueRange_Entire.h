#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsR26ValueRange;

// Codec of an R26 value range as two floats: the minimum, then the maximum (8 bytes).
class Vtl15CssR26msValueRange_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 8;

    // record must outlive the codec.
    explicit Vtl15CssR26msValueRange_Entire(Vtl15CmsR26ValueRange* record);
    ~Vtl15CssR26msValueRange_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly eight bytes, else Status_SizeInvalid and the range unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26ValueRange* m_record = nullptr;
};

} // namespace Vtl15
