#pragma once

#include "Vtl15CssR35msGroupHarmonics_Entire.h"

namespace Vtl15 {

// Codec of the R35 harmonics group of layout 3 and later: the wider threshold slots, 0.0 after the
// last value.
class Vtl15CssR35v3msGroupHarmonics_Entire final : public Vtl15CssR35msGroupHarmonics_Entire
{
public:
    static constexpr int kSizeBytes = 258;

    // record must outlive the codec.
    explicit Vtl15CssR35v3msGroupHarmonics_Entire(Vtl15CmsR35GroupHarmonics* record);
    ~Vtl15CssR35v3msGroupHarmonics_Entire() override;

protected:
    std::unique_ptr<Vtl15IssR35Serializer>
    thresholdsCodec(Vtl15CmsR35HarmonicsThresholds* thresholds) const override;
};

} // namespace Vtl15
