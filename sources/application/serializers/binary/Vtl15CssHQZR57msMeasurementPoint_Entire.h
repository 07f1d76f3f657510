#pragma once

#include "Vtl15IssR35msMeasurementPoint.h"

namespace Vtl15 {

// Codec of the whole HQZR57 point image (1746 bytes): format byte 5, the point number code, the
// point body of the R57 line. Reading takes the configuration only: the record keeps its point
// number whatever byte 1 holds, and keeps its registration intervals.
class Vtl15CssHQZR57msMeasurementPoint_Entire final : public Vtl15IssR35msMeasurementPoint
{
public:
    static constexpr int kSizeBytes = 1746;
    static constexpr quint8 kFormatByte = 5;

    // record must outlive the codec.
    explicit Vtl15CssHQZR57msMeasurementPoint_Entire(Vtl15CmsR35MeasurementPoint* record);
    ~Vtl15CssHQZR57msMeasurementPoint_Entire() override;

    // Exactly 1746 bytes, else Status_SizeInvalid without a log; the body's failure leaves the
    // record as it was.
    Status deserialize(const QByteArray& input) override;

protected:
    std::unique_ptr<Vtl15CssR35msPoint_Entire>
    createBody(OqtMeterRecordingConfiguration* configuration) const override;
    void keepUncarried(OqtMeterRecordingConfiguration& fresh,
                       const OqtMeterRecordingConfiguration& current) const override;
    bool readsPointNumber() const override { return false; }
};

} // namespace Vtl15
