#include "Vtl15CssR35v3msGroupInterharmonics_Entire.h"

#include "Vtl15CssR35v3msInterharmonicsThresholds_Entire.h"

namespace Vtl15 {

Vtl15CssR35v3msGroupInterharmonics_Entire::Vtl15CssR35v3msGroupInterharmonics_Entire(
    Vtl15CmsR35GroupInterharmonics* record)
    : Vtl15CssR35msGroupInterharmonics_Entire(record, kSizeBytes)
{
}

Vtl15CssR35v3msGroupInterharmonics_Entire::~Vtl15CssR35v3msGroupInterharmonics_Entire() = default;

std::unique_ptr<Vtl15IssR35Serializer> Vtl15CssR35v3msGroupInterharmonics_Entire::thresholdsCodec(
    Vtl15CmsR35InterharmonicsThresholds* thresholds) const
{
    return std::make_unique<Vtl15CssR35v3msInterharmonicsThresholds_Entire>(thresholds);
}

} // namespace Vtl15
