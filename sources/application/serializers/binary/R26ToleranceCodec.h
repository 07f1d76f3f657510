#pragma once

#include "R26ToleranceImages.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsR26Tolerance;

// Shared codec of the R26 tolerance images: the fields of one image form in their order, each a
// float16 x10. Each Vtl15CssR26msTolerance_* codec is this codec with its field order.
class R26ToleranceCodec : public Vtl15IssR26Serializer
{
public:
    ~R26ToleranceCodec() override;

    // Replaces output with the image; a value whose tenfold has no 16-bit form gives
    // Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // Exactly two bytes per field, else Status_SizeInvalid and the tolerance unchanged; the values
    // the image does not carry keep theirs.
    Status deserialize(const QByteArray& input) override;

protected:
    // record must outlive the codec; fields point to a constant table of count entries.
    R26ToleranceCodec(Vtl15CmsR26Tolerance* record, const R26ToleranceField* fields, int count);

private:
    Vtl15CmsR26Tolerance* m_record = nullptr;
    const R26ToleranceField* m_fields = nullptr;
    int m_count = 0;
};

} // namespace Vtl15
