#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35AnalyzerInfo;

// Codec of the R57's 112-byte identity block (the content of its identification file) into an
// analyzer info; reading only.
class Vtl15CssR57msAnalyzerInfo_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 112;

    // record must outlive the codec.
    explicit Vtl15CssR57msAnalyzerInfo_Entire(Vtl15CmsR35AnalyzerInfo* record);
    ~Vtl15CssR57msAnalyzerInfo_Entire() override;

    // Not supported: Status_NotSet, nothing written.
    Status serialize(QByteArray& output) override;
    // Fewer than the 31 bytes it reads give Status_SizeInvalid; no "FW" or no "HW"
    // Status_ArgumentInvalid (logged).
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35AnalyzerInfo* m_record = nullptr;
};

} // namespace Vtl15
