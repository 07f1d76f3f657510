#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmmR35AggregateValues;

// Codec of the values of the whole system (96 bytes, 24 floats): frequency, total powers, energies,
// the other coefficients, sequence voltages and currents (zero-sequence unbalance before
// negative-sequence unbalance). A value the record lacks is written as not-a-number.
class Vtl15CssR35mmAggregateValues_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 96;

    // record must outlive the codec.
    explicit Vtl15CssR35mmAggregateValues_Entire(Vtl15CmmR35AggregateValues* record);
    ~Vtl15CssR35mmAggregateValues_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly 96 bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR35AggregateValues* m_record = nullptr;
};

} // namespace Vtl15
