#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsR26Voltage;

// Codec of the R26 voltage record: the group word with oscillograms and value type, then the event
// thresholds of L1, L2, L3 and N (50 bytes).
class Vtl15CssR26msVoltage_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 50;

    // record must outlive the codec.
    explicit Vtl15CssR26msVoltage_Entire(Vtl15CmsR26Voltage* record);
    ~Vtl15CssR26msVoltage_Entire() override;

    // Replaces output with the 50 bytes.
    Status serialize(QByteArray& output) override;
    // Exactly 50 bytes, else Status_SizeInvalid. The group is read into a new group and every
    // threshold into a new threshold; the record changes only when all of them were read.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26Voltage* m_record = nullptr;
};

} // namespace Vtl15
