#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmlR26PointDataRemoved;

// Codec of the line an R26 analyzer's log gets when a point's data are erased: "I15", the point's
// digit, a space, the time stamp, " Info: Measurement data erased, POINT " with the digit again,
// CR LF. Writing only.
class Vtl15CssR26mlPointDataRemoved_Entire final : public Vtl15IssR26Serializer
{
public:
    // entry must outlive the codec.
    explicit Vtl15CssR26mlPointDataRemoved_Entire(const Vtl15CmlR26PointDataRemoved* entry);
    ~Vtl15CssR26mlPointDataRemoved_Entire() override;

    // A point outside 1-4 gives Status_ArgumentInvalid and leaves output unchanged; an invalid
    // time stamp leaves its part empty.
    Status serialize(QByteArray& output) override;
    // Status_NotSupported.
    Status deserialize(const QByteArray& input) override;

private:
    const Vtl15CmlR26PointDataRemoved* m_entry = nullptr;
};

} // namespace Vtl15
