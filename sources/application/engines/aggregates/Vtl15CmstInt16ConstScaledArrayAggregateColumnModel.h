#pragma once

#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

// Minimum, maximum, mean or last value (by the value kind of its quantity) of an int16 array
// field, times a constant scale. The stored -32768 marker is not tested.
class Vtl15CmstInt16ConstScaledArrayAggregateColumnModel final
    : public Vtl15ImstAggregateColumnModel
{
public:
    Vtl15CmstInt16ConstScaledArrayAggregateColumnModel(RowReference row,
                                                       const Vtl15CmgValueTypeWithUnit& quantity,
                                                       int offset, double scale, int elements);

    // NaN without elements; the warning "Undefined valueType." and NaN for a value kind other
    // than 128 to 131.
    double value() const override;
    double size() const override;

private:
    int m_offset = 0;
    double m_scale = 1.0;
    int m_elements = 0;
    qint32 m_selector = 0;
};

} // namespace Vtl15
