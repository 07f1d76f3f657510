#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35VoltageThresholds;

// Codec of the three voltage thresholds of an R35 voltage group, sent as threshold1, threshold2,
// threshold0.
class Vtl15CssR35msVoltageThresholds_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 12;

    // record must outlive the codec.
    explicit Vtl15CssR35msVoltageThresholds_Entire(Vtl15CmsR35VoltageThresholds* record);
    ~Vtl15CssR35msVoltageThresholds_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly kSizeBytes bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35VoltageThresholds* m_record = nullptr;
};

} // namespace Vtl15
