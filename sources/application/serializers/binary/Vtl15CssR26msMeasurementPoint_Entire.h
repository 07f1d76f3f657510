#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsR26MeasurementPoint;

// Codec of the whole settings image of one R26 measurement point (987 bytes): name, nominal
// values, clamps, transducers, averaging, hysteresis, the four registration periods, flags and
// the images of every sub-record, in the analyzer's fixed order.
class Vtl15CssR26msMeasurementPoint_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 987;
    static constexpr int kNameSizeBytes = 32;

    // record must outlive the codec.
    explicit Vtl15CssR26msMeasurementPoint_Entire(Vtl15CmsR26MeasurementPoint* record);
    ~Vtl15CssR26msMeasurementPoint_Entire() override;

    // A code without meaning logs "invalid frequency:" (or the warning of its member) and gives
    // Status_ArgumentInvalid; a refused sub-image gives its status. Output unchanged on failure.
    // The name is written in the local 8-bit code page, cut (whole characters) to 32 bytes and
    // filled up with zero bytes.
    Status serialize(QByteArray& output) override;
    // Exactly 987 bytes, else "invalid size:" and Status_SizeInvalid. A refused code byte logs
    // "invalid frequency value:" (or the warning of its member) and gives Status_ArgumentInvalid.
    // The image is read into a copy: on any failure the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26MeasurementPoint* m_record = nullptr;
};

} // namespace Vtl15
