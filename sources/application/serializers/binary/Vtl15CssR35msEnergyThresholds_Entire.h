#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35EnergyThresholds;

// Codec of the two energy thresholds of an R35 energy group: first float, then second float.
class Vtl15CssR35msEnergyThresholds_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 8;

    // record must outlive the codec.
    explicit Vtl15CssR35msEnergyThresholds_Entire(Vtl15CmsR35EnergyThresholds* record);
    ~Vtl15CssR35msEnergyThresholds_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly kSizeBytes bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35EnergyThresholds* m_record = nullptr;
};

} // namespace Vtl15
