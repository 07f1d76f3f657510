#pragma once

#include "Vtl15IssR35msMeasurementPoint.h"

namespace Vtl {

// Codec of the whole R35 point image in layout 7 (2000 bytes): version byte 7, point number code, body.
class MeasurementPoint_EntireV7 final : public Vtl15::Vtl15IssR35msMeasurementPoint
{
public:
    static constexpr int kSizeBytes = 2000;

    // record must outlive the codec.
    explicit MeasurementPoint_EntireV7(Vtl15::Vtl15CmsR35MeasurementPoint* record);
    ~MeasurementPoint_EntireV7() override;

protected:
    std::unique_ptr<Vtl15::Vtl15CssR35msPoint_Entire>
    createBody(Vtl15::OqtMeterRecordingConfiguration* configuration) const override;
};

} // namespace Vtl
