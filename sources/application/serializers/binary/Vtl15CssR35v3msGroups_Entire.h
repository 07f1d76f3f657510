#pragma once

#include "Vtl15CssR35v2msGroups_Entire.h"

namespace Vtl15 {

// Codec of the group list in layout 3: the groups of layout 2 with the wider harmonics and
// interharmonics threshold slots.
class Vtl15CssR35v3msGroups_Entire : public Vtl15CssR35v2msGroups_Entire
{
public:
    static constexpr int kSizeBytes = 1332;

    // groups must outlive the codec.
    explicit Vtl15CssR35v3msGroups_Entire(Vtl15CmsR35Groups* groups);
    ~Vtl15CssR35v3msGroups_Entire() override;

protected:
    Vtl15CssR35v3msGroups_Entire(Vtl15CmsR35Groups* groups, int sizeBytes);

    Status writeHarmonics(Vtl15CmsR35GroupBase* group, QByteArray& output) override;
    Status readHarmonics(Vtl15CmsR35GroupBase* group, const QByteArray& input,
                         int& offset) override;
    Status writeInterharmonics(Vtl15CmsR35GroupBase* group, QByteArray& output) override;
    Status readInterharmonics(Vtl15CmsR35GroupBase* group, const QByteArray& input,
                              int& offset) override;
};

} // namespace Vtl15
