#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35AnalyzerInfo;

// Codec of the identity answer of an R35-family analyzer (23 bytes): meter name (7), firmware
// version letter (1, blank when none), "FW", firmware version number (4, "1.05"), "HW",
// hardware version (1), serial number (6).
class Vtl15CssR35msAnalyzerInfo_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 23;

    // record must outlive the codec.
    explicit Vtl15CssR35msAnalyzerInfo_Entire(Vtl15CmsR35AnalyzerInfo* record);
    ~Vtl15CssR35msAnalyzerInfo_Entire() override;

    // A text too long for its field gives the text codec's status. The hardware version number
    // is not written.
    Status serialize(QByteArray& output) override;
    // Another size logs "invalid size. a: n e: 23" and gives Status_SizeInvalid, record
    // untouched. The firmware version number (bytes 10-13) is also the hardware version number;
    // the R57 line and the R91 meters without "FW" carry it as two numbers in bytes 8 and 9.
    // Without "HW" at bytes 14-15: warning "invalid hardware prefix", Status_ArgumentInvalid,
    // the fields before it set.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35AnalyzerInfo* m_record = nullptr;
};

} // namespace Vtl15
