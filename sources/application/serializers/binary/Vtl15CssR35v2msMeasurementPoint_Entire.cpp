#include "Vtl15CssR35v2msMeasurementPoint_Entire.h"

#include "Vtl15CssR35v2msPoint_Entire.h"

namespace Vtl15 {

Vtl15CssR35v2msMeasurementPoint_Entire::Vtl15CssR35v2msMeasurementPoint_Entire(
    Vtl15CmsR35MeasurementPoint* record)
    : Vtl15IssR35msMeasurementPoint(record, 0)
{
}

Vtl15CssR35v2msMeasurementPoint_Entire::~Vtl15CssR35v2msMeasurementPoint_Entire() = default;

std::unique_ptr<Vtl15CssR35msPoint_Entire> Vtl15CssR35v2msMeasurementPoint_Entire::createBody(
    OqtMeterRecordingConfiguration* configuration) const
{
    return std::make_unique<Vtl15CssR35v2msPoint_Entire>(configuration);
}

} // namespace Vtl15
