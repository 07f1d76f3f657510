/*
 * Supplies the recording rule for single-record R35 data: a quantity must be both available and
 * checked.
 */
#include "Vtl15CmimR35Schema.h"

namespace Vtl15 {

Vtl15CmimR35Schema::Vtl15CmimR35Schema(const Vtl15IestA1SchemaSettings& settings, int recordKind)
    : Vtl15ImimR35Schema(settings, recordKind)
{
    // Called here because a base constructor could not reach this class's isRecorded.
    build(false);
}

bool Vtl15CmimR35Schema::isRecorded(quint8 m, quint8 c, qint32 v) const
{
    const Vtl15IestA1SchemaSettings& s = settings();
    return s.isAvailable(m, c, v, recordKind()) && s.isChecked(m, c, v, recordKind());
}

} // namespace Vtl15
