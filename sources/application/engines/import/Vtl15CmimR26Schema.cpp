#include "Vtl15CmimR26Schema.h"

#include "PqaSchemaColumns.h"

namespace Vtl15 {

Vtl15CmimR26Schema::Vtl15CmimR26Schema(const Vtl15IestA1SchemaSettings& settings, int recordKind)
    : Vtl15ImimMeasurerSchema(recordKind)
    , m_settings(settings)
{
    // The norm's forced statistics count only where the point measures them: the analyzer
    // stores no field for a channel its mains system lacks.
    m_record = buildPqaColumns(
        settings, recordKind, PqaSchemaLayout::R26, [this](quint8 m, quint8 c, qint32 v) {
            const int kind = this->recordKind();
            return m_settings.isAvailable(m, c, v, kind)
                && (m_settings.isChecked(m, c, v, kind) || m_settings.isForcedByNorm(m, c, v));
        });
}

} // namespace Vtl15
