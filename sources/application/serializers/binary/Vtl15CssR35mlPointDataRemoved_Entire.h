#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmlR35PointDataRemoved;

// Codec of the analyzer-log line that records the erasure of a point's data: "I15" and the
// point's digit, a blank, the time stamp, " Info: Measurement data erased, POINT " and the digit,
// CR LF; Latin-1. Writing only.
class Vtl15CssR35mlPointDataRemoved_Entire final : public Vtl15IssR35Serializer
{
public:
    // entry must outlive the codec.
    explicit Vtl15CssR35mlPointDataRemoved_Entire(const Vtl15CmlR35PointDataRemoved* entry);
    ~Vtl15CssR35mlPointDataRemoved_Entire() override;

    // A point without a digit gives Status_ArgumentInvalid and nothing is written.
    Status serialize(QByteArray& output) override;
    // Status_NotSupported.
    Status deserialize(const QByteArray& input) override;

private:
    const Vtl15CmlR35PointDataRemoved* m_entry = nullptr;
};

} // namespace Vtl15
