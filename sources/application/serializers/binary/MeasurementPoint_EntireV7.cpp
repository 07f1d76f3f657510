#include "MeasurementPoint_EntireV7.h"

#include "PointV7_Entire.h"

namespace Vtl {

MeasurementPoint_EntireV7::MeasurementPoint_EntireV7(Vtl15::Vtl15CmsR35MeasurementPoint* record)
    : Vtl15::Vtl15IssR35msMeasurementPoint(record, 7)
{
}

MeasurementPoint_EntireV7::~MeasurementPoint_EntireV7() = default;

std::unique_ptr<Vtl15::Vtl15CssR35msPoint_Entire>
MeasurementPoint_EntireV7::createBody(Vtl15::OqtMeterRecordingConfiguration* configuration) const
{
    return std::make_unique<PointV7_Entire>(configuration);
}

} // namespace Vtl
