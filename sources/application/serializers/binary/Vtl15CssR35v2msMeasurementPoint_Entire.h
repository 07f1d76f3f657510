#pragma once

#include "Vtl15IssR35msMeasurementPoint.h"

namespace Vtl15 {

// Codec of the whole R35 point image in layout 2 (1278 bytes): point number code, then the body.
class Vtl15CssR35v2msMeasurementPoint_Entire final : public Vtl15IssR35msMeasurementPoint
{
public:
    static constexpr int kSizeBytes = 1278;

    // record must outlive the codec.
    explicit Vtl15CssR35v2msMeasurementPoint_Entire(Vtl15CmsR35MeasurementPoint* record);
    ~Vtl15CssR35v2msMeasurementPoint_Entire() override;

protected:
    std::unique_ptr<Vtl15CssR35msPoint_Entire>
    createBody(OqtMeterRecordingConfiguration* configuration) const override;
};

} // namespace Vtl15
