#pragma once

#include "Vtl15CssR35msPoint_Entire.h"

namespace Vtl15 {

// Codec of the point body in layout 2 (1277 bytes): layout 1 with the current zeroing after the
// flags and the layout-2 group list.
class Vtl15CssR35v2msPoint_Entire : public Vtl15CssR35msPoint_Entire
{
public:
    static constexpr int kSizeBytes = 1277;

    // configuration must outlive the codec.
    explicit Vtl15CssR35v2msPoint_Entire(OqtMeterRecordingConfiguration* configuration);
    ~Vtl15CssR35v2msPoint_Entire() override;

    int size() const override;

protected:
    Status writeCurrentZeroing(QByteArray& output) override;
    Status readCurrentZeroing(const QByteArray& input, int& offset) override;
    Status writeGroups(QByteArray& output) override;
    Status readGroups(const QByteArray& input, int& offset) override;
};

} // namespace Vtl15
