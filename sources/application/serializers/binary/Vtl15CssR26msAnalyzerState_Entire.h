#pragma once

#include "Vtl15CmsR26AnalyzerState.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the answer payload of an R26 state query ("OS") in 22 bytes, least significant byte
// first: state (1), active point number 1 to 4 (1), free memory in tenths of a percent (16-bit),
// events count (32-bit), battery voltage (float), power source (1), charging state (1),
// temperature (float), trailing value (32-bit).
class Vtl15CssR26msAnalyzerState_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 22;
    static constexpr int kPointOffset = 1;
    static constexpr int kFreeMemoryOffset = 2;
    static constexpr int kEventCountOffset = 4;
    static constexpr int kBatteryOffset = 8;
    static constexpr int kPowerSourceOffset = 12;
    static constexpr int kChargingStateOffset = 13;
    static constexpr int kTemperatureOffset = 14;
    static constexpr int kTrailingOffset = 18;

    // record must outlive the codec.
    explicit Vtl15CssR26msAnalyzerState_Entire(Vtl15CmsR26AnalyzerState* record);
    ~Vtl15CssR26msAnalyzerState_Entire() override;

    // Always 22 bytes: a point without a number is written as point 1; the free memory is written
    // as its tenths, cut toward zero and held within 0 to 65535 (a NaN as 0).
    Status serialize(QByteArray& output) override;
    // Exactly 22 bytes, else Status_SizeInvalid. A state byte above 7 logs "Unknown acquisition
    // state symbol!", a point byte outside 1 to 4 "Unknown measurement point symbol!"; both give
    // Status_ArgumentInvalid and leave the record unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26AnalyzerState* m_record = nullptr;
};

} // namespace Vtl15
