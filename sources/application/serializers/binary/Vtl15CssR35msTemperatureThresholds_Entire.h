#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35TemperatureThresholds;

// Codec of the two temperature thresholds of an R35 temperature group; FF FF FF FF stands for no
// value.
class Vtl15CssR35msTemperatureThresholds_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 8;

    // record must outlive the codec.
    explicit Vtl15CssR35msTemperatureThresholds_Entire(Vtl15CmsR35TemperatureThresholds* record);
    ~Vtl15CssR35msTemperatureThresholds_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly kSizeBytes bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35TemperatureThresholds* m_record = nullptr;
};

} // namespace Vtl15
