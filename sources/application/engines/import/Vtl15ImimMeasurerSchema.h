#pragma once

#include "Vtl15CmstAggregateColumnDescriptionRecord.h"

namespace Vtl15 {

// The columns of one record kind of an analyzer's aggregate files (PQA), which the files do not
// describe themselves: derived from the measurement point's settings when the recording was
// made. Built completely by the constructor of each schema; immutable afterwards.
class Vtl15ImimMeasurerSchema
{
public:
    explicit Vtl15ImimMeasurerSchema(int recordKind)
        : m_recordKind(recordKind)
    {
    }
    virtual ~Vtl15ImimMeasurerSchema() = default;

    // A copy of the column list, in the order of the fields in a block's payload.
    virtual Vtl15CmstAggregateColumnDescriptionRecord columnDescriptions() const = 0;

    int recordKind() const { return m_recordKind; }

private:
    const int m_recordKind = 0;
};

} // namespace Vtl15
