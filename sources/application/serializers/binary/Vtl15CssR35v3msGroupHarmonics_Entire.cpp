#include "Vtl15CssR35v3msGroupHarmonics_Entire.h"

#include "Vtl15CssR35v3msHarmonicsThresholds_Entire.h"

namespace Vtl15 {

Vtl15CssR35v3msGroupHarmonics_Entire::Vtl15CssR35v3msGroupHarmonics_Entire(
    Vtl15CmsR35GroupHarmonics* record)
    : Vtl15CssR35msGroupHarmonics_Entire(record, kSizeBytes)
{
}

Vtl15CssR35v3msGroupHarmonics_Entire::~Vtl15CssR35v3msGroupHarmonics_Entire() = default;

std::unique_ptr<Vtl15IssR35Serializer> Vtl15CssR35v3msGroupHarmonics_Entire::thresholdsCodec(
    Vtl15CmsR35HarmonicsThresholds* thresholds) const
{
    return std::make_unique<Vtl15CssR35v3msHarmonicsThresholds_Entire>(thresholds);
}

} // namespace Vtl15
