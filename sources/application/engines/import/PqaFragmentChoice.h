#pragma once

#include "Vtl15IeimPQAFragment.h"
#include "Vtl15SmstColumnDescription.h"
#include "Vtl15Status.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

namespace Vtl15 {

// Where the records of an aggregate file hold a quantity: offset from the start of a block's
// payload and stored data type (32 when the records do not hold it).
struct PqaSourceColumn
{
    int offset = 0;
    quint8 dataType = DataType_Invalid;
};

// The source of (value type, averaging) in the record schemas.
using PqaSourceLookup =
    std::function<PqaSourceColumn(const Vtl15CmgValueType& valueType, quint8 averaging)>;

// The conversion that fills an archive column at destinationOffset of a row from the records:
// a copy when source and destination types are equal, else the rule of the column's measure
// type and source type. Status_Ok with a null fragment for a column that takes no bytes (the
// copies of a value before it, the calculated THD of the current) or no fragment; a measure type
// of the rules with another source type gives Status_Analysis_DataError and message
// "Invalid DataType", a measure type without rules Status_Analysis_DataError and
// "Invalid MeasureType" (the schemas do not match each other; the column is left empty).
Status choosePqaFragment(const Vtl15SmstColumnDescription& column, int destinationOffset,
                         const PqaSourceLookup& lookup,
                         std::shared_ptr<Vtl15IeimPQAFragment>* fragment, QString* message);

} // namespace Vtl15
