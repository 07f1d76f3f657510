#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35AnalyzerStatus;

// Codec of the 52-byte status answer of the R57.
// Read like the R35 status but without the free space, the battery rule, the heater, GPS and
// GSM fields and the GPS position (read as 0, false or default); written as the R35 status
// except that GPS time valid is never set.
class Vtl15CssR57msAnalyzerStatus_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 52;

    // record must outlive the codec.
    explicit Vtl15CssR57msAnalyzerStatus_Entire(Vtl15CmsR35AnalyzerStatus* record);
    ~Vtl15CssR57msAnalyzerStatus_Entire() override;

    // A field outside its code table, or a CME error of 1024 or more, gives
    // Status_ArgumentInvalid; a result of another size Status_SizeInvalid.
    Status serialize(QByteArray& output) override;
    // At least 52 bytes (else Status_SizeInvalid, record untouched); more are ignored. A code
    // outside its table gives Status_ArgumentInvalid with the fields before it stored.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35AnalyzerStatus* m_record = nullptr;
};

} // namespace Vtl15
