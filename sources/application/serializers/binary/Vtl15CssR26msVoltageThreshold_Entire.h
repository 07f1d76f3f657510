#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsR26VoltageThreshold;

// Codec of the event thresholds of one R26 voltage wire as three floats: dip, swell, interruption
// (in this order, not the order of the record).
class Vtl15CssR26msVoltageThreshold_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 12;

    // record must outlive the codec.
    explicit Vtl15CssR26msVoltageThreshold_Entire(Vtl15CmsR26VoltageThreshold* record);
    ~Vtl15CssR26msVoltageThreshold_Entire() override;

    // Replaces output with the 12 bytes.
    Status serialize(QByteArray& output) override;
    // Exactly 12 bytes, else Status_SizeInvalid and the thresholds unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26VoltageThreshold* m_record = nullptr;
};

} // namespace Vtl15
