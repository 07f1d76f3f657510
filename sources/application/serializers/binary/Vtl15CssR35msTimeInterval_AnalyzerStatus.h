#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsTimeInterval;

// Codec of the current registration interval in the R35 status answer: start then stop, 7 bytes
// each (year, month, day, hour, minute, second). Seven 0xFF bytes mean the boundary is not set;
// bit 7 of a boundary's second byte (the high byte of the year) is set when it is not active.
// 14 bytes.
class Vtl15CssR35msTimeInterval_AnalyzerStatus final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 14;
    static constexpr int kHalfBytes = 7;

    // record must outlive the codec.
    explicit Vtl15CssR35msTimeInterval_AnalyzerStatus(Vtl15CmsTimeInterval* record);
    ~Vtl15CssR35msTimeInterval_AnalyzerStatus() override;

    // A boundary without a time that is marked active logs "invalid start date must not be
    // active..." (or "invalid end date ...") and gives Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // Exactly 14 bytes, else Status_SizeInvalid. The inactive flag is cleared from the year
    // before the date is read, so an inactive boundary keeps its date. A date that is no valid
    // date-time gives the date codec's status; the start is already stored when the stop fails.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsTimeInterval* m_record = nullptr;
};

} // namespace Vtl15
