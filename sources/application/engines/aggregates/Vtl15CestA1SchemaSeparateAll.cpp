/*
 * Asks three member schemas, all built from the same settings, and puts their answers together on
 * each call; nothing is stored here. All four lists keep one family order, so positions in them
 * depend on how many entries the families before contribute. Availability is a plain "or" and not
 * a list.
 */
#include "Vtl15CestA1SchemaSeparateAll.h"

namespace Vtl15 {

namespace {

// The lists are appended end to end without a search for duplicates.
Vtl15CmstAggregateColumnDescriptionRecord joined(const Vtl15CmstAggregateColumnDescriptionRecord& a,
                                                 const Vtl15CmstAggregateColumnDescriptionRecord& b,
                                                 const Vtl15CmstAggregateColumnDescriptionRecord& c)
{
    return Vtl15CmstAggregateColumnDescriptionRecord(a.columns() + b.columns() + c.columns());
}

} // namespace

Vtl15CestA1SchemaSeparateAll::Vtl15CestA1SchemaSeparateAll(
    const Vtl15IestA1SchemaSettings& settings)
    : m_standard(settings)
    , m_fastStream(settings)
    , m_user(settings)
{
}

Vtl15CmstAggregateColumnDescriptionRecord Vtl15CestA1SchemaSeparateAll::columns() const
{
    return joined(m_standard.columns(), m_fastStream.columns(), m_user.columns());
}

Vtl15CmstAggregateColumnDescriptionRecord Vtl15CestA1SchemaSeparateAll::presentationColumns() const
{
    return joined(m_standard.presentationColumns(), m_fastStream.presentationColumns(),
                  m_user.presentationColumns());
}

Vtl15IestASchema::ValueTypes Vtl15CestA1SchemaSeparateAll::valueTypes() const
{
    return m_standard.valueTypes() + m_fastStream.valueTypes() + m_user.valueTypes();
}

Vtl15IestASchema::ValueTypes Vtl15CestA1SchemaSeparateAll::presentationValueTypes() const
{
    return m_standard.presentationValueTypes() + m_fastStream.presentationValueTypes()
        + m_user.presentationValueTypes();
}

// The fast stream takes no part in this answer, although its columns are in the four lists.
bool Vtl15CestA1SchemaSeparateAll::isAvailable(quint8 measureType) const
{
    return m_standard.isAvailable(measureType) || m_user.isAvailable(measureType);
}

} // namespace Vtl15
