#pragma once

#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

// Float column of a minimum-current series: the pattern 0xFFFFFFFD reads as 0.
class Vtl15CmstFloatZeroedColumnModel final : public Vtl15ImstAggregateColumnModel
{
public:
    Vtl15CmstFloatZeroedColumnModel(RowReference row, const Vtl15CmgValueTypeWithUnit& quantity,
                                    int offset);

    double value() const override;
    double size() const override;

private:
    int m_offset = 0;
};

} // namespace Vtl15
