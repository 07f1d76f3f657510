/*
 * Declares a column that draws on two row references, one for the int16 and one for its
 * coefficient.
 */
#pragma once

#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

// Coefficient-scaled int16 column of a minimum-current series: the marker -32768 reads as 0.
class Vtl15CmstInt16ZeroedCoefScaledColumnModel final : public Vtl15ImstAggregateColumnModel
{
public:
    Vtl15CmstInt16ZeroedCoefScaledColumnModel(RowReference row,
                                              const Vtl15CmgValueTypeWithUnit& quantity, int offset,
                                              RowReference coefficientRow, int coefficientOffset);

    double value() const override;
    double size() const override;

private:
    // Both offsets are in bytes, each within its own row.
    int m_offset = 0;
    // Dereferenced anew in each value() call, so the coefficient follows its current row; the
    // reference itself must not be null.
    RowReference m_coefficientRow = nullptr;
    int m_coefficientOffset = 0;
};

} // namespace Vtl15
