/*
 * Reduces an int16 array field in the row to one scaled number. The value kind of the quantity,
 * taken at construction, selects the reduction, and value() works it out from the row on each
 * call. The elements are read as raw integers and the scale is applied to the outcome.
 */
#include "Vtl15CmstInt16ConstScaledArrayAggregateColumnModel.h"

#include "RowFields.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmstInt16ConstScaledArrayAggregateColumnModel::
    Vtl15CmstInt16ConstScaledArrayAggregateColumnModel(RowReference row,
                                                       const Vtl15CmgValueTypeWithUnit& quantity,
                                                       int offset, double scale, int elements)
    : Vtl15ImstAggregateColumnModel(row, quantity)
    , m_offset(offset)
    , m_scale(scale)
    , m_elements(elements)
    , m_selector(quantity.valueType().value())
{
}

double Vtl15CmstInt16ConstScaledArrayAggregateColumnModel::value() const
{
    // Protects the reads of the first and last element below and the division by the element
    // count.
    if (m_elements <= 0)
        return qQNaN();
    const uchar* data = row() + m_offset;
    // Elements lie 2 bytes apart, starting at the field's offset.
    auto element = [data](int i) { return rowInt16(data, 2 * i); };
    switch (m_selector) {
    case Vtl15CmgValueType::kValueMinimum: {
        // Raw values are compared before scaling, so the result is the smallest scaled value as
        // long as the scale is not negative; the maximum depends on the same rule.
        qint16 smallest = element(0);
        for (int i = 1; i < m_elements; ++i)
            smallest = qMin(smallest, element(i));
        return smallest * m_scale;
    }
    case Vtl15CmgValueType::kValueMaximum: {
        qint16 largest = element(0);
        for (int i = 1; i < m_elements; ++i)
            largest = qMax(largest, element(i));
        return largest * m_scale;
    }
    case Vtl15CmgValueType::kValueAverage: {
        // 32 bits leave ample room: 24 elements of -32768 sum to -786432.
        qint32 sum = 0;
        for (int i = 0; i < m_elements; ++i)
            sum += element(i);
        // Multiplying by the double scale first avoids an integer division: elements 1 and 2 with
        // scale 0.01 give 0.015.
        return sum * m_scale / m_elements;
    }
    case Vtl15CmgValueType::kValueInstantaneous: return element(m_elements - 1) * m_scale;
    default: qWarning() << "Undefined valueType."; return qQNaN();
    }
}

double Vtl15CmstInt16ConstScaledArrayAggregateColumnModel::size() const
{
    return 2.0 * m_elements;
}

} // namespace Vtl15
