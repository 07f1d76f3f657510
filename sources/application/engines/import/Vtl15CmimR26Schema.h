#pragma once

#include "Vtl15IestA1SchemaSettings.h"
#include "Vtl15ImimMeasurerSchema.h"

namespace Vtl15 {

// The aggregate records of an R26-family point (block headers of layout 0): four leading columns
// without a status, the family's measure-type groups and stored data types, and the quantities
// available to the point that its aggregation checks for the record kind or its norm forces.
// Keeps a reference to the settings, which must outlive it.
class Vtl15CmimR26Schema final : public Vtl15ImimMeasurerSchema
{
public:
    Vtl15CmimR26Schema(const Vtl15IestA1SchemaSettings& settings, int recordKind);

    Vtl15CmstAggregateColumnDescriptionRecord columnDescriptions() const override
    {
        return m_record;
    }

private:
    const Vtl15IestA1SchemaSettings& m_settings;
    Vtl15CmstAggregateColumnDescriptionRecord m_record;
};

} // namespace Vtl15
