#pragma once

#include "Vtl15CssR35msGroupInterharmonics_Entire.h"

namespace Vtl15 {

// Codec of the R35 interharmonics group of layout 3 and later: the wider threshold slots, 0.0 after
// the last value.
class Vtl15CssR35v3msGroupInterharmonics_Entire final
    : public Vtl15CssR35msGroupInterharmonics_Entire
{
public:
    static constexpr int kSizeBytes = 266;

    // record must outlive the codec.
    explicit Vtl15CssR35v3msGroupInterharmonics_Entire(Vtl15CmsR35GroupInterharmonics* record);
    ~Vtl15CssR35v3msGroupInterharmonics_Entire() override;

protected:
    std::unique_ptr<Vtl15IssR35Serializer>
    thresholdsCodec(Vtl15CmsR35InterharmonicsThresholds* thresholds) const override;
};

} // namespace Vtl15
