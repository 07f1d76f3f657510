#pragma once

#include "Vtl15CssR35v6msPoint_Entire.h"

namespace Vtl {

// Codec of the point body in layout 7 (1998 bytes): layout 6 with the layout-7 group list.
class PointV7_Entire final : public Vtl15::Vtl15CssR35v6msPoint_Entire
{
public:
    static constexpr int kSizeBytes = 1998;

    // configuration must outlive the codec.
    explicit PointV7_Entire(Vtl15::OqtMeterRecordingConfiguration* configuration);
    ~PointV7_Entire() override;

    int size() const override;

protected:
    Vtl15::Status writeGroups(QByteArray& output) override;
    Vtl15::Status readGroups(const QByteArray& input, int& offset) override;
};

} // namespace Vtl
