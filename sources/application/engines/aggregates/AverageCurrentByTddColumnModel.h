#pragma once

#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

// Average current of a stored current pair: its second int16 times coefficient 1 (marker -32768 reads 0).
// Occupies the 4 bytes of the pair.
class AverageCurrentByTddColumnModel final : public Vtl15ImstAggregateColumnModel
{
public:
    AverageCurrentByTddColumnModel(RowReference row, RowReference coefficientRow,
                                   const Vtl15CmgValueTypeWithUnit& quantity, int pairOffset,
                                   int coefficientOffset);

    double value() const override;
    double size() const override;

private:
    // Coefficient 1 from its row; NaN while that row is absent.
    double coefficientValue() const;

    RowReference m_coefficientRow = nullptr;
    int m_pairOffset = 0;
    int m_coefficientOffset = 0;
};

} // namespace Vtl15
