#include "Vtl15CmimR35SchemaSeparate.h"

#include <QtCore/QtDebug>

namespace Vtl15 {

Vtl15CmimR35SchemaSeparate::Vtl15CmimR35SchemaSeparate(const Vtl15IestA1SchemaSettings& settings,
                                                       int recordKind)
    : Vtl15ImimR35Schema(settings, recordKind)
{
    // Once for the schema, not once per looped quantity.
    if (recordKind < 0 || recordKind > 2)
        qWarning() << "Unsupported aggregaton data:" << recordKind;
    build(true);
}

bool Vtl15CmimR35SchemaSeparate::isRecorded(quint8 m, quint8 c, qint32 v) const
{
    const Vtl15IestA1SchemaSettings& s = settings();
    switch (recordKind()) {
    // What the norm record keeps beside its forced statistics is not repeated in the user's.
    case 0: return s.isChecked(m, c, v, 0) && !s.isStandardAggregated(m, c, v);
    case 1: return s.isForced(m, c, v) || s.isStandardAggregated(m, c, v);
    case 2: return s.isNormIeee519() ? s.isForced(m, c, v) : s.isFastStreamAggregated(m, c, v);
    default: return false;
    }
}

} // namespace Vtl15
