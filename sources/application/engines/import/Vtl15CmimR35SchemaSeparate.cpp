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
    case 0: return s.isChecked(m, c, v, 0);
    case 1: return s.isForced(m, c, v) || s.isStandardAggregated(m, c, v);
    case 2:
        if (s.isNormIeee519())
            return s.isForced(m, c, v);
        return s.isNormMicroinstallations() && s.isFastStreamAggregated(m, c, v);
    default: return false;
    }
}

} // namespace Vtl15
