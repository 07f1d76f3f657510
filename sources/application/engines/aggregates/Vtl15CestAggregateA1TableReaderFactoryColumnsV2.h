/*
 * Declares the two makers of computed column models; the third layout inherits both unchanged, so
 * a change here reaches it too.
 */
#pragma once

#include "Vtl15IestAggregateA1TableReaderFactoryColumns.h"

namespace Vtl15 {

// Calculated columns of the A1 table readers of the second layout.
class Vtl15CestAggregateA1TableReaderFactoryColumnsV2
    : public Vtl15IestAggregateA1TableReaderFactoryColumns
{
public:
    // Null for a data type it does not know; reference matters to one of the two known types only.
    Vtl15ImstAggregateColumnModel*
    createCalculatedColumn(RowReference row, RowReference coefficientRow,
                           const Vtl15CmgValueTypeWithUnit& quantity, int offset,
                           int coefficientOffset, quint8 dataType, double reference) const override;
    Vtl15ImstAggregateColumnModel*
    createAverageCurrentColumn(RowReference row, RowReference coefficientRow,
                               const Vtl15CmgValueTypeWithUnit& quantity, int offset,
                               int coefficientOffset) const override;
};

} // namespace Vtl15
