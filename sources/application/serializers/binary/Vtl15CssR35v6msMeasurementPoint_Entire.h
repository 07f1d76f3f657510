#pragma once

#include "Vtl15IssR35msMeasurementPoint.h"

namespace Vtl15 {

// Codec of the whole R35 point image in layout 6 (1986 bytes): version byte 6, point number code, body.
class Vtl15CssR35v6msMeasurementPoint_Entire final : public Vtl15IssR35msMeasurementPoint
{
public:
    static constexpr int kSizeBytes = 1986;

    // record must outlive the codec.
    explicit Vtl15CssR35v6msMeasurementPoint_Entire(Vtl15CmsR35MeasurementPoint* record);
    ~Vtl15CssR35v6msMeasurementPoint_Entire() override;

protected:
    std::unique_ptr<Vtl15CssR35msPoint_Entire>
    createBody(OqtMeterRecordingConfiguration* configuration) const override;
};

} // namespace Vtl15
