#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35ValueRange;

// Codec of a value range of the R35 groups: minimum float, then maximum float.
class Vtl15CssR35msValueRange_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 8;

    // record must outlive the codec.
    explicit Vtl15CssR35msValueRange_Entire(Vtl15CmsR35ValueRange* record);
    ~Vtl15CssR35msValueRange_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly kSizeBytes bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35ValueRange* m_record = nullptr;
};

} // namespace Vtl15
