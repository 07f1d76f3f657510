/*
 * Derives the list of value types with their averaging from a column record, leaving out the
 * hidden measure types.
 */
#include "Vtl15IestASchema.h"

#include <algorithm>
#include <iterator>

namespace Vtl15 {

namespace {

// Record columns that describe no quantity of their own.
const quint8 kHiddenRecordColumns[] = {230, 232, 233, 253, 255};

} // namespace

Vtl15IestASchema::ValueTypes
Vtl15IestASchema::valueTypesOf(const Vtl15CmstAggregateColumnDescriptionRecord& record)
{
    ValueTypes types;
    for (const Vtl15SmstColumnDescription& column : record.columns()) {
        const quint8 m = column.valueType().measureType();
        // Reaching the end of the list means the type is not hidden. Kept columns stay in record
        // order, repeats included.
        if (std::find(std::begin(kHiddenRecordColumns), std::end(kHiddenRecordColumns), m)
            == std::end(kHiddenRecordColumns))
            types.append({column.valueType(), column.averaging()});
    }
    return types;
}

} // namespace Vtl15
