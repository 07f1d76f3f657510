/*
 * Declares a column that stores just the place of its float; the row itself comes from the base
 * class on each read.
 */
#pragma once

#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

// Column of a float.
class Vtl15CmstFloatColumnModel final : public Vtl15ImstAggregateColumnModel
{
public:
    Vtl15CmstFloatColumnModel(RowReference row, const Vtl15CmgValueTypeWithUnit& quantity,
                              int offset);

    double value() const override;
    double size() const override;

private:
    // In bytes from the start of the row.
    int m_offset = 0;
};

} // namespace Vtl15
