#pragma once

#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

// Column of an int16 times a float coefficient stored elsewhere in the rows.
class Vtl15CmstInt16CoefScaledColumnModel final : public Vtl15ImstAggregateColumnModel
{
public:
    Vtl15CmstInt16CoefScaledColumnModel(RowReference row, const Vtl15CmgValueTypeWithUnit& quantity,
                                        int offset, RowReference coefficientRow,
                                        int coefficientOffset);

    double value() const override;
    double size() const override;
    bool readsRun(const RowRun& run) const override;
    void runValues(const RowRun& run, double* out) const override;

private:
    int m_offset = 0;
    RowReference m_coefficientRow = nullptr;
    int m_coefficientOffset = 0;
};

} // namespace Vtl15
