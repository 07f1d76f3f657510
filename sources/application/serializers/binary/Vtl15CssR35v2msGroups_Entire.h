#pragma once

#include "Vtl15CssR35msGroups_Entire.h"

namespace Vtl15 {

// Codec of the group list in layout 2: layout 1 followed by the two control-signal groups, the
// transients group and the temperature group.
class Vtl15CssR35v2msGroups_Entire : public Vtl15CssR35msGroups_Entire
{
public:
    static constexpr int kSizeBytes = 1092;

    // groups must outlive the codec.
    explicit Vtl15CssR35v2msGroups_Entire(Vtl15CmsR35Groups* groups);
    ~Vtl15CssR35v2msGroups_Entire() override;

    QList<int> groupIdentifiers() const override;

protected:
    Vtl15CssR35v2msGroups_Entire(Vtl15CmsR35Groups* groups, int sizeBytes);

    Status writeControlSignal(Vtl15CmsR35GroupBase* group, QByteArray& output) override;
    Status readControlSignal(Vtl15CmsR35GroupBase* group, const QByteArray& input,
                             int& offset) override;
    Status writeTemperature(Vtl15CmsR35GroupBase* group, QByteArray& output) override;
    Status readTemperature(Vtl15CmsR35GroupBase* group, const QByteArray& input,
                           int& offset) override;
    Status writeTransients(Vtl15CmsR35GroupBase* group, QByteArray& output) override;
    Status readTransients(Vtl15CmsR35GroupBase* group, const QByteArray& input,
                          int& offset) override;
};

} // namespace Vtl15
