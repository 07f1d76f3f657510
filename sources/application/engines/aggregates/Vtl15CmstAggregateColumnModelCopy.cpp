/*
 * Forwards each read to the source column and keeps no value of its own, while the base class gets
 * the source's row reference and quantity.
 */
#include "Vtl15CmstAggregateColumnModelCopy.h"

namespace Vtl15 {

// The source is already dereferenced in the initializer list, so it must not be null.
Vtl15CmstAggregateColumnModelCopy::Vtl15CmstAggregateColumnModelCopy(
    const Vtl15ImstAggregateColumnModel* source)
    : Vtl15ImstAggregateColumnModel(source->rowReference(), source->valueTypeWithUnit())
    , m_source(source)
{
}

double Vtl15CmstAggregateColumnModelCopy::value() const
{
    return m_source->value();
}

double Vtl15CmstAggregateColumnModelCopy::size() const
{
    return m_source->size();
}

} // namespace Vtl15
