#pragma once

#include "Vtl15CssR35v3msPoint_Entire.h"

namespace Vtl15 {

// Codec of the R57 point body (1744 bytes): layout 3 with a 256-byte name and the 32-bit flags
// word. The registration intervals are written as in layout 3; on reading they are passed over
// and the configuration keeps its own.
class Vtl15CssR57msPoint_Entire : public Vtl15CssR35v3msPoint_Entire
{
public:
    static constexpr int kSizeBytes = 1744;
    static constexpr int kNameWidthBytes = 256;

    // configuration must outlive the codec.
    explicit Vtl15CssR57msPoint_Entire(OqtMeterRecordingConfiguration* configuration);
    ~Vtl15CssR57msPoint_Entire() override;

    int size() const override;

protected:
    Status writeName(QByteArray& output) override;
    Status readName(const QByteArray& input, int& offset) override;
    Status readRegistrationIntervals(const QByteArray& input, int& offset) override;
    Status writeConfigurationFlags(QByteArray& output) override;
    Status readConfigurationFlags(const QByteArray& input, int& offset) override;
};

} // namespace Vtl15
