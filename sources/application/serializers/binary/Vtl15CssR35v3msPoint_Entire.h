#pragma once

#include "Vtl15CssR35v2msPoint_Entire.h"

namespace Vtl15 {

// Codec of the point body in layout 3 (1518 bytes): layout 2 with the harmonics code after the
// current zeroing and the layout-3 group list.
class Vtl15CssR35v3msPoint_Entire : public Vtl15CssR35v2msPoint_Entire
{
public:
    static constexpr int kSizeBytes = 1518;

    // configuration must outlive the codec.
    explicit Vtl15CssR35v3msPoint_Entire(OqtMeterRecordingConfiguration* configuration);
    ~Vtl15CssR35v3msPoint_Entire() override;

    int size() const override;

protected:
    Status writeHarmonics(QByteArray& output) override;
    Status readHarmonics(const QByteArray& input, int& offset) override;
    Status writeGroups(QByteArray& output) override;
    Status readGroups(const QByteArray& input, int& offset) override;
};

} // namespace Vtl15
