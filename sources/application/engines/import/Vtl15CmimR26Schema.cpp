#include "Vtl15CmimR26Schema.h"

#include "PqaSchemaColumns.h"

namespace Vtl15 {

Vtl15CmimR26Schema::Vtl15CmimR26Schema(const Vtl15IestA1SchemaSettings& settings, int recordKind)
    : Vtl15ImimMeasurerSchema(recordKind)
    , m_settings(settings)
{
    m_record = buildPqaColumns(settings, recordKind, PqaSchemaLayout::R26,
                               [this](quint8 m, quint8 c, qint32 v) {
                                   return m_settings.isChecked(m, c, v, this->recordKind())
                                       || m_settings.isForced(m, c, v);
                               });
}

} // namespace Vtl15
