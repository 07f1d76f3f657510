#include "Vtl15CssR35v3msGroups_Entire.h"

#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CmsR35GroupInterharmonics.h"
#include "Vtl15CssR35v3msGroupHarmonics_Entire.h"
#include "Vtl15CssR35v3msGroupInterharmonics_Entire.h"

namespace Vtl15 {

Vtl15CssR35v3msGroups_Entire::Vtl15CssR35v3msGroups_Entire(Vtl15CmsR35Groups* groups)
    : Vtl15CssR35v3msGroups_Entire(groups, kSizeBytes)
{
}

Vtl15CssR35v3msGroups_Entire::Vtl15CssR35v3msGroups_Entire(Vtl15CmsR35Groups* groups, int sizeBytes)
    : Vtl15CssR35v2msGroups_Entire(groups, sizeBytes)
{
}

Vtl15CssR35v3msGroups_Entire::~Vtl15CssR35v3msGroups_Entire() = default;

Status Vtl15CssR35v3msGroups_Entire::writeHarmonics(Vtl15CmsR35GroupBase* group, QByteArray& output)
{
    return writeWith<Vtl15CmsR35GroupHarmonics, Vtl15CssR35v3msGroupHarmonics_Entire>(group,
                                                                                      output);
}

Status Vtl15CssR35v3msGroups_Entire::readHarmonics(Vtl15CmsR35GroupBase* group,
                                                   const QByteArray& input, int& offset)
{
    return readWith<Vtl15CmsR35GroupHarmonics, Vtl15CssR35v3msGroupHarmonics_Entire>(
        group, input, offset, Vtl15CssR35v3msGroupHarmonics_Entire::kSizeBytes);
}

Status Vtl15CssR35v3msGroups_Entire::writeInterharmonics(Vtl15CmsR35GroupBase* group,
                                                         QByteArray& output)
{
    return writeWith<Vtl15CmsR35GroupInterharmonics, Vtl15CssR35v3msGroupInterharmonics_Entire>(
        group, output);
}

Status Vtl15CssR35v3msGroups_Entire::readInterharmonics(Vtl15CmsR35GroupBase* group,
                                                        const QByteArray& input, int& offset)
{
    return readWith<Vtl15CmsR35GroupInterharmonics, Vtl15CssR35v3msGroupInterharmonics_Entire>(
        group, input, offset, Vtl15CssR35v3msGroupInterharmonics_Entire::kSizeBytes);
}

} // namespace Vtl15
