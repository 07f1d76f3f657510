#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsR26Harmonics;

// Codec of the R26 harmonics record: the group word with harmonics base and value type, then the
// 49 thresholds of the orders 2 to 50 as floats (198 bytes).
class Vtl15CssR26msHarmonics_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 198;

    // record must outlive the codec.
    explicit Vtl15CssR26msHarmonics_Entire(Vtl15CmsR26Harmonics* record);
    ~Vtl15CssR26msHarmonics_Entire() override;

    // A record without exactly 49 thresholds logs "invalid size:" and gives
    // Status_ArgumentInvalid, output unchanged.
    Status serialize(QByteArray& output) override;
    // Exactly 198 bytes, else Status_SizeInvalid. The group is read into a new group; the record
    // changes only when the whole image was read.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26Harmonics* m_record = nullptr;
};

} // namespace Vtl15
