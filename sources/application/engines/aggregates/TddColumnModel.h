#pragma once

#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

// Total demand distortion in per cent: the distortion current of a stored pair over a reference current.
// Occupies the 4 bytes of the pair.
class TddColumnModel final : public Vtl15ImstAggregateColumnModel
{
public:
    TddColumnModel(RowReference row, RowReference coefficientRow,
                   const Vtl15CmgValueTypeWithUnit& quantity, int pairOffset, int coefficientOffset,
                   double referenceCurrent);

    double value() const override;
    double size() const override;

private:
    // Coefficient 1 from its row; NaN while that row is absent.
    double coefficientValue() const;

    RowReference m_coefficientRow = nullptr;
    int m_pairOffset = 0;
    int m_coefficientOffset = 0;
    double m_referenceCurrent = 0;
};

} // namespace Vtl15
