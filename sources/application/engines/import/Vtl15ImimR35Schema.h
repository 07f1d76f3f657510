#pragma once

#include "Vtl15IestA1SchemaSettings.h"
#include "Vtl15ImimMeasurerSchema.h"

namespace Vtl15 {

// Base of the record schemas of the R35 family: the leading record columns, then for every
// measure-type group, channel, value kind and measure type of the group that the point records
// in this record kind one column per harmonic order, with the data type the recording stored.
// build, called by the derived constructors, reads the settings; the schema keeps a reference,
// so the settings must outlive it.
class Vtl15ImimR35Schema : public Vtl15ImimMeasurerSchema
{
public:
    Vtl15CmstAggregateColumnDescriptionRecord columnDescriptions() const override
    {
        return m_record;
    }

protected:
    Vtl15ImimR35Schema(const Vtl15IestA1SchemaSettings& settings, int recordKind);

    // separate: the layout of separate records (its leading columns and the TDD group).
    void build(bool separate);
    // Whether the record holds the quantity.
    virtual bool isRecorded(quint8 measureType, quint8 channel, qint32 valueKind) const = 0;

    const Vtl15IestA1SchemaSettings& settings() const { return m_settings; }

private:
    const Vtl15IestA1SchemaSettings& m_settings;
    Vtl15CmstAggregateColumnDescriptionRecord m_record;
};

} // namespace Vtl15
