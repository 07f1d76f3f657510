#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmmR35TimePlot;

// Codec of the time-plot answer (32 bytes): the voltages of L1, L2, L3, N, then their currents.
class Vtl15CssR35mmTimePlot_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 32;

    // record must outlive the codec.
    explicit Vtl15CssR35mmTimePlot_Entire(Vtl15CmmR35TimePlot* record);
    ~Vtl15CssR35mmTimePlot_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly 32 bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR35TimePlot* m_record = nullptr;
};

} // namespace Vtl15
