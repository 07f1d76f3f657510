#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35MeasurementPoint;

// Codec of the point number of a measurement-point record alone, as its one code byte (the read
// request of the point telegram).
class Vtl15CssR35msMeasurementPoint_Number final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 1;

    // record must outlive the codec.
    explicit Vtl15CssR35msMeasurementPoint_Number(Vtl15CmsR35MeasurementPoint* record);
    ~Vtl15CssR35msMeasurementPoint_Number() override;

    // The point code's status; Status_SizeInvalid should the code not be one byte.
    Status serialize(QByteArray& output) override;
    // Exactly one byte (else Status_SizeInvalid) naming a point (else Status_ArgumentInvalid);
    // on failure the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35MeasurementPoint* m_record = nullptr;
};

} // namespace Vtl15
