#pragma once

#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

// Ratio in per cent of an int16 field to the int16 field of a reference column of the same row.
class Vtl15CmstInt16divInt16ColumnModel final : public Vtl15ImstAggregateColumnModel
{
public:
    Vtl15CmstInt16divInt16ColumnModel(RowReference row, const Vtl15CmgValueTypeWithUnit& quantity,
                                      int offset, int denominatorOffset);

    double value() const override;
    double size() const override;

private:
    int m_offset = 0;
    int m_denominatorOffset = 0;
};

} // namespace Vtl15
