#pragma once

#include "Vtl15CssR35v3msGroups_Entire.h"

namespace Vtl15 {

// Codec of the group list in layout 6: without the DC groups 20 and 21, with groups 22 and 23,
// the rapid-voltage-change group and the four-quadrant groups of two or four ranges or values.
class Vtl15CssR35v6msGroups_Entire : public Vtl15CssR35v3msGroups_Entire
{
public:
    static constexpr int kSizeBytes = 1572;

    // groups must outlive the codec.
    explicit Vtl15CssR35v6msGroups_Entire(Vtl15CmsR35Groups* groups);
    ~Vtl15CssR35v6msGroups_Entire() override;

    QList<int> groupIdentifiers() const override;

protected:
    Vtl15CssR35v6msGroups_Entire(Vtl15CmsR35Groups* groups, int sizeBytes);

    Status writeRVC(Vtl15CmsR35GroupBase* group, QByteArray& output) override;
    Status readRVC(Vtl15CmsR35GroupBase* group, const QByteArray& input, int& offset) override;
    Status writeMinMaxMultiple(Vtl15CmsR35GroupBase* group, QByteArray& output, int count) override;
    Status readMinMaxMultiple(Vtl15CmsR35GroupBase* group, const QByteArray& input, int& offset,
                              int count) override;
    Status writeMaxMultiple(Vtl15CmsR35GroupBase* group, QByteArray& output, int count) override;
    Status readMaxMultiple(Vtl15CmsR35GroupBase* group, const QByteArray& input, int& offset,
                           int count) override;
};

} // namespace Vtl15
