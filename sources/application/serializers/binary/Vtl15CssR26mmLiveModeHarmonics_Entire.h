#pragma once

#include "Vtl15CmmR26LiveModeHarmonics.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the harmonics answer of "Od": the 104-byte instantaneous values of the wire, then 50
// floats (200 bytes) for each quantity of the record's set, ascending.
class Vtl15CssR26mmLiveModeHarmonics_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kInstantaneousBytes = 104;
    static constexpr int kSeriesBytes = Vtl15CmmR26LiveModeHarmonics::kSeriesLength * 4;

    // record must outlive the codec; its quantity set fixes the layout.
    explicit Vtl15CssR26mmLiveModeHarmonics_Entire(Vtl15CmmR26LiveModeHarmonics* record);
    ~Vtl15CssR26mmLiveModeHarmonics_Entire() override;

    // 104 + 200 per quantity of the set.
    static int payloadBytes(int quantities);

    Status serialize(QByteArray& output) override;
    // Another length logs "Invalid argument size:" and gives Status_SizeInvalid with nothing
    // changed.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR26LiveModeHarmonics* m_record = nullptr;
};

} // namespace Vtl15
