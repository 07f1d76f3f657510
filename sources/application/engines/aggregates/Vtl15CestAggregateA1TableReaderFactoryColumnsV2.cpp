/*
 * Chooses the concrete column model for values that are computed from a row together with a
 * coefficient row. The stored data type decides between two models in the first method; the second
 * has a single model and needs no type. Both return a bare new object, so the caller has to take
 * ownership.
 */
#include "Vtl15CestAggregateA1TableReaderFactoryColumnsV2.h"

#include "AverageCurrentByTddColumnModel.h"
#include "CurrentThdCalculatedColumnModel.h"
#include "TddColumnModel.h"
#include "Vtl15SmstDataType.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15ImstAggregateColumnModel*
Vtl15CestAggregateA1TableReaderFactoryColumnsV2::createCalculatedColumn(
    RowReference row, RowReference coefficientRow, const Vtl15CmgValueTypeWithUnit& quantity,
    int offset, int coefficientOffset, quint8 dataType, double reference) const
{
    if (dataType == DataType_Int16xCoef1_Int16xCoef1)
        return new TddColumnModel(row, coefficientRow, quantity, offset, coefficientOffset,
                                  reference);
    // This model takes no reference current, so reference is ignored here.
    if (dataType == DataType_THD_I_Calculated)
        return new Vtl::CurrentThdCalculatedColumnModel(row, coefficientRow, quantity, offset,
                                                        coefficientOffset);
    // Refused with a message; no exception leaves the reader creation.
    qWarning() << "Invalid data type!" << int(dataType);
    // Null is the only sign of an unknown type that the caller gets.
    return nullptr;
}

Vtl15ImstAggregateColumnModel*
Vtl15CestAggregateA1TableReaderFactoryColumnsV2::createAverageCurrentColumn(
    RowReference row, RowReference coefficientRow, const Vtl15CmgValueTypeWithUnit& quantity,
    int offset, int coefficientOffset) const
{
    return new AverageCurrentByTddColumnModel(row, coefficientRow, quantity, offset,
                                              coefficientOffset);
}

} // namespace Vtl15
