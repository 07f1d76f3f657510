#include "Vtl15CestEmptyDateTimeRow.h"

namespace Vtl15 {

Vtl15CestEmptyDateTimeRow::Vtl15CestEmptyDateTimeRow(Vtl15CmtDateTimeSpan nominalSpan, quint8 flag)
    : Vtl15IestRowReader(nominalSpan, flag)
{
}

QString Vtl15CestEmptyDateTimeRow::className() const
{
    return QStringLiteral("Vtl15CestEmptyDateTimeRow");
}

} // namespace Vtl15
