#pragma once

#include "Vtl15CmstAggregateColumnDescriptionRecord.h"

#include <QtCore/QPair>
#include <QtCore/QVector>

namespace Vtl15 {

// The columns of a measurement point's aggregated rows, in storage and in presentation order, as
// the recording's settings produced them. Used on one thread; building a list is cheap and done
// on every request.
class Vtl15IestASchema
{
public:
    using ValueTypes = QVector<QPair<Vtl15CmgValueType, quint8>>;

    virtual ~Vtl15IestASchema() = default;

    virtual Vtl15CmstAggregateColumnDescriptionRecord columns() const = 0;
    virtual Vtl15CmstAggregateColumnDescriptionRecord presentationColumns() const = 0;
    // (value type, averaging) of the columns, the record columns 230, 232, 233, 253 and 255 left
    // out (the status columns 231 and 254 stay).
    virtual ValueTypes valueTypes() const = 0;
    virtual ValueTypes presentationValueTypes() const = 0;
    // Whether the quantity can be present in this archive.
    virtual bool isAvailable(quint8 measureType) const = 0;

protected:
    static ValueTypes valueTypesOf(const Vtl15CmstAggregateColumnDescriptionRecord& record);
};

} // namespace Vtl15
