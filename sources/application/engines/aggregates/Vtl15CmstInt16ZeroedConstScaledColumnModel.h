#pragma once

#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

// Constant-scaled int16 column of a minimum-current series: the marker -32768 reads as 0.
class Vtl15CmstInt16ZeroedConstScaledColumnModel final : public Vtl15ImstAggregateColumnModel
{
public:
    Vtl15CmstInt16ZeroedConstScaledColumnModel(RowReference row,
                                               const Vtl15CmgValueTypeWithUnit& quantity,
                                               int offset, double scale);

    double value() const override;
    double size() const override;

private:
    int m_offset = 0;
    double m_scale = 1.0;
};

} // namespace Vtl15
