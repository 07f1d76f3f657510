#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35AnalyzerConfiguration;

// Codec of the switches of an R35-family analyzer: one byte, bit 0 sleep mode, 1 keyboard lock,
// 2 automatic switch-off, 3 heater, 4 GSM module, 5 radio module, 6 anti-theft, 7 Wi-Fi module.
class Vtl15CssR35msAnalyzerConfiguration_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 1;

    // record must outlive the codec.
    explicit Vtl15CssR35msAnalyzerConfiguration_Entire(Vtl15CmsR35AnalyzerConfiguration* record);
    ~Vtl15CssR35msAnalyzerConfiguration_Entire() override;

    Status serialize(QByteArray& output) override;
    // An empty input gives Status_SizeInvalid; bytes after the first are ignored.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35AnalyzerConfiguration* m_record = nullptr;
};

} // namespace Vtl15
