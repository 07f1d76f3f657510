#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsR26Tolerance;

// Codec of an R26 EN 50160 tolerance as float16 x10 values: the time criterion, the upper and the
// lower limit (6 bytes).
class Vtl15CssR26msTolerance_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 6;

    // record must outlive the codec.
    explicit Vtl15CssR26msTolerance_Entire(Vtl15CmsR26Tolerance* record);
    ~Vtl15CssR26msTolerance_Entire() override;

    // Replaces output with the image; a value whose tenfold has no 16-bit form gives
    // Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // Exactly 6 bytes, else Status_SizeInvalid and the tolerance unchanged; the values the
    // image does not carry keep theirs.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26Tolerance* m_record = nullptr;
};

} // namespace Vtl15
