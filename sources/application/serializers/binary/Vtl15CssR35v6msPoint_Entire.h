#pragma once

#include "Vtl15CssR35v3msPoint_Entire.h"

namespace Vtl15 {

// Codec of the point body in layout 6 (1984 bytes): a 256-byte name, the 32-bit flags word and
// the layout-6 group list.
class Vtl15CssR35v6msPoint_Entire : public Vtl15CssR35v3msPoint_Entire
{
public:
    static constexpr int kSizeBytes = 1984;
    static constexpr int kNameWidthBytes = 256;

    // configuration must outlive the codec.
    explicit Vtl15CssR35v6msPoint_Entire(OqtMeterRecordingConfiguration* configuration);
    ~Vtl15CssR35v6msPoint_Entire() override;

    int size() const override;

protected:
    Status writeName(QByteArray& output) override;
    Status readName(const QByteArray& input, int& offset) override;
    Status writeConfigurationFlags(QByteArray& output) override;
    Status readConfigurationFlags(const QByteArray& input, int& offset) override;
    Status writeGroups(QByteArray& output) override;
    Status readGroups(const QByteArray& input, int& offset) override;
};

} // namespace Vtl15
