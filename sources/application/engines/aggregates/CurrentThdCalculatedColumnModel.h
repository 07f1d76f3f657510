#pragma once

#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl {

// Current THD in per cent calculated from a stored pair (distortion current, current) scaled by coefficient 1.
// A missing current gives 0, a missing distortion current 100, a current of 0 no value (NaN).
// Occupies the 4 bytes of the pair.
class CurrentThdCalculatedColumnModel final : public Vtl15::Vtl15ImstAggregateColumnModel
{
public:
    CurrentThdCalculatedColumnModel(Vtl15::RowReference row, Vtl15::RowReference coefficientRow,
                                    const Vtl15::Vtl15CmgValueTypeWithUnit& quantity,
                                    int pairOffset, int coefficientOffset);

    double value() const override;
    double size() const override;

private:
    // Coefficient 1 from its row; NaN while that row is absent.
    double coefficientValue() const;

    Vtl15::RowReference m_coefficientRow = nullptr;
    int m_pairOffset = 0;
    int m_coefficientOffset = 0;
};

} // namespace Vtl
