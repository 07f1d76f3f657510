#pragma once

#include "Vtl15IestA1SchemaSettings.h"
#include "Vtl15ImimMeasurerSchema.h"

namespace Vtl15 {

// The aggregate records of an OQT-R18 point under the block headers of layout 2: its own leading
// columns, measure-type groups and stored data types, no N voltage channel, and the quantities
// the point's aggregation checks for the record kind. Keeps a reference to the settings, which
// must outlive it.
class Vtl15CmimR18Schema final : public Vtl15ImimMeasurerSchema
{
public:
    Vtl15CmimR18Schema(const Vtl15IestA1SchemaSettings& settings, int recordKind);

    Vtl15CmstAggregateColumnDescriptionRecord columnDescriptions() const override
    {
        return m_record;
    }

private:
    const Vtl15IestA1SchemaSettings& m_settings;
    Vtl15CmstAggregateColumnDescriptionRecord m_record;
};

} // namespace Vtl15
