/*
 * Builds the column description once, in the constructor, so later calls only hand out the stored
 * record.
 */
#include "Vtl15CmimR18Schema.h"

#include "PqaSchemaColumns.h"

namespace Vtl15 {

Vtl15CmimR18Schema::Vtl15CmimR18Schema(const Vtl15IestA1SchemaSettings& settings, int recordKind)
    : Vtl15ImimMeasurerSchema(recordKind)
    , m_settings(settings)
{
    // The filter reads m_settings during this call, so that member must be initialized first.
    m_record = buildPqaColumns(
        settings, recordKind, PqaSchemaLayout::R18, [this](quint8 m, quint8 c, qint32 v) {
            const int kind = this->recordKind();
            return m_settings.isAvailable(m, c, v, kind) && m_settings.isChecked(m, c, v, kind);
        });
}

} // namespace Vtl15
