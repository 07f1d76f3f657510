/*
 * Builds a record's column list once and keeps it for columnDescriptions.
 */
#include "Vtl15ImimR35Schema.h"

#include "PqaSchemaColumns.h"

namespace Vtl15 {

Vtl15ImimR35Schema::Vtl15ImimR35Schema(const Vtl15IestA1SchemaSettings& settings, int recordKind)
    : Vtl15ImimMeasurerSchema(recordKind)
    , m_settings(settings)
{
}

void Vtl15ImimR35Schema::build(bool separate)
{
    // The callback needs the derived isRecorded, which is still pure while this base's constructor
    // runs.
    m_record = buildPqaColumns(
        m_settings, recordKind(), separate ? PqaSchemaLayout::R35Separate : PqaSchemaLayout::R35,
        [this](quint8 m, quint8 c, qint32 v) { return isRecorded(m, c, v); });
}

} // namespace Vtl15
