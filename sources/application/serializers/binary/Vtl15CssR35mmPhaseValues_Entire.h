#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmmR35PhaseValues;

// Codec of the values of one wire (120 bytes, 30 floats): voltages, currents, powers, energies,
// coefficients, the THD and TID figures, K factor, crest factors and flicker. A value the record lacks is written as not-a-number.
class Vtl15CssR35mmPhaseValues_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 120;

    // record must outlive the codec.
    explicit Vtl15CssR35mmPhaseValues_Entire(Vtl15CmmR35PhaseValues* record);
    ~Vtl15CssR35mmPhaseValues_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly 120 bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR35PhaseValues* m_record = nullptr;
};

} // namespace Vtl15
