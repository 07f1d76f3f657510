#pragma once

#include "Vtl15CmmR26LiveModePhase.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the phase answer of "Od": the 96-byte total values, then 104 bytes of instantaneous
// values for each wire of the record's set, in the order L1, L2, L3, N.
class Vtl15CssR26mmLiveModePhase_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kTotalBytes = 96;
    static constexpr int kWireBytes = 104;

    // record must outlive the codec; its wire set fixes the layout.
    explicit Vtl15CssR26mmLiveModePhase_Entire(Vtl15CmmR26LiveModePhase* record);
    ~Vtl15CssR26mmLiveModePhase_Entire() override;

    // 96 + 104 per wire of the set.
    static int payloadBytes(int wires);

    Status serialize(QByteArray& output) override;
    // Another length logs "Invalid argument size:" and gives Status_SizeInvalid with nothing
    // changed.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR26LiveModePhase* m_record = nullptr;
};

} // namespace Vtl15
