#pragma once

#include "Vtl15IssR35msMeasurementPoint.h"

namespace Vtl15 {

// Codec of the whole R57 point image (1746 bytes): format byte 5, point number code, R57 body.
// Reading takes the configuration only: the record keeps its point number whatever byte 1 holds,
// and keeps its registration intervals.
class Vtl15CssR57msMeasurementPoint_Entire final : public Vtl15IssR35msMeasurementPoint
{
public:
    static constexpr int kSizeBytes = 1746;
    static constexpr quint8 kFormatByte = 5;

    // record must outlive the codec.
    explicit Vtl15CssR57msMeasurementPoint_Entire(Vtl15CmsR35MeasurementPoint* record);
    ~Vtl15CssR57msMeasurementPoint_Entire() override;

    // Exactly 1746 bytes, else Status_SizeInvalid without a log; the body's failure leaves the
    // record as it was.
    Status deserialize(const QByteArray& input) override;

protected:
    std::unique_ptr<Vtl15CssR35msPoint_Entire>
    createBody(OqtMeterRecordingConfiguration* configuration) const override;
    // The image's intervals are not read: the record keeps its own.
    void keepUncarried(OqtMeterRecordingConfiguration& fresh,
                       const OqtMeterRecordingConfiguration& current) const override;
    bool readsPointNumber() const override { return false; }
};

} // namespace Vtl15
