#pragma once

#include "Vtl15ImstAggregateColumnModel.h"

namespace Vtl15 {

// Creates the column models of an A1 table reader that are calculated from stored current pairs.
// The quantity is copied into the model; the caller owns the result.
class Vtl15IestAggregateA1TableReaderFactoryColumns
{
public:
    virtual ~Vtl15IestAggregateA1TableReaderFactoryColumns() = default;

    // Type 11: the TDD of the pair with the reference current; type 30: the current THD of the
    // pair (the reference is not used). Any other type: the warning "Invalid data type!" and
    // null.
    virtual Vtl15ImstAggregateColumnModel*
    createCalculatedColumn(RowReference row, RowReference coefficientRow,
                           const Vtl15CmgValueTypeWithUnit& quantity, int offset,
                           int coefficientOffset, quint8 dataType, double reference) const = 0;
    // The average current of a pair (its second int16).
    virtual Vtl15ImstAggregateColumnModel*
    createAverageCurrentColumn(RowReference row, RowReference coefficientRow,
                               const Vtl15CmgValueTypeWithUnit& quantity, int offset,
                               int coefficientOffset) const = 0;
};

} // namespace Vtl15
