#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmgMeasurementPointNumber;

// Codec of a measurement point as the one code byte of the R35 telegrams and point images: the
// point indexes 0 to 3 are the codes 1 to 4.
class Vtl15CssR35msMeasurementPointNumber_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 1;

    // point must outlive the codec.
    explicit Vtl15CssR35msMeasurementPointNumber_Entire(Vtl15CmgMeasurementPointNumber* point);
    ~Vtl15CssR35msMeasurementPointNumber_Entire() override;

    // An index without a code gives Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // Reads the first byte: empty input gives Status_SizeInvalid, a byte that is no code
    // Status_ArgumentInvalid (point unchanged); else sets index, number and name.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmgMeasurementPointNumber* m_point = nullptr;
};

} // namespace Vtl15
