#pragma once

#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

// Ratio in per cent of a coefficient-scaled int16 field to that of a reference column (the common coefficient cancels).
class Vtl15CmstInt16divInt16CoefColumnModel final : public Vtl15ImstAggregateColumnModel
{
public:
    Vtl15CmstInt16divInt16CoefColumnModel(RowReference row,
                                          const Vtl15CmgValueTypeWithUnit& quantity, int offset,
                                          RowReference coefficientRow, int coefficientOffset,
                                          int denominatorOffset);

    double value() const override;
    double size() const override;
    bool readsRun(const RowRun& run) const override;
    void runValues(const RowRun& run, double* out) const override;

private:
    int m_offset = 0;
    RowReference m_coefficientRow = nullptr;
    int m_coefficientOffset = 0;
    int m_denominatorOffset = 0;
};

} // namespace Vtl15
