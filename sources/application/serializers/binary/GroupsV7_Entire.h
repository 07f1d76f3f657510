#pragma once

#include "Vtl15CssR35v6msGroups_Entire.h"

namespace Vtl {

// Codec of the group list in layout 7: the layout-6 list followed by the waveshape group (49)
// and the phase-jump group (50), each a maximum group or a maximum with time.
class GroupsV7_Entire final : public Vtl15::Vtl15CssR35v6msGroups_Entire
{
public:
    static constexpr int kSizeBytes = 1586;

    // groups must outlive the codec.
    explicit GroupsV7_Entire(Vtl15::Vtl15CmsR35Groups* groups);
    ~GroupsV7_Entire() override;

    // Groups 49 and 50 must be of kind Max or MaxTime, else Status_NotFound.
    Vtl15::Status serialize(QByteArray& output) override;
    // Exactly 1586 bytes; bytes 0-1571 are the layout-6 list.
    Vtl15::Status deserialize(const QByteArray& input) override;

    QList<int> groupIdentifiers() const override;

private:
    Vtl15::Status writeExtension(QByteArray& output);
    Vtl15::Status readExtension(const QByteArray& input, int& offset);
};

} // namespace Vtl
