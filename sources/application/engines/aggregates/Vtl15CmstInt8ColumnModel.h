/*
 * Declares a one-byte column that can be read singly through value() or in bulk through
 * runValues(), once readsRun() has accepted the run.
 */
#pragma once

#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

// Column of a signed byte (status flags).
class Vtl15CmstInt8ColumnModel final : public Vtl15ImstAggregateColumnModel
{
public:
    Vtl15CmstInt8ColumnModel(RowReference row, const Vtl15CmgValueTypeWithUnit& quantity,
                             int offset);

    double value() const override;
    double size() const override;
    bool readsRun(const RowRun& run) const override;
    void runValues(const RowRun& run, double* out) const override;

private:
    // Counted in bytes from the start of the row.
    int m_offset = 0;
};

} // namespace Vtl15
