/*
 * Supplies the two log names of this model, each built once and then shared by all calls.
 */
#include "OQTR57MeterFileLayoutSDCard.h"

namespace Vtl {

QString OQTR57MeterFileLayoutSDCard::logFileName() const
{
    static const QString kName = QStringLiteral("OQTR57.LOG");
    return kName;
}

QString OQTR57MeterFileLayoutSDCard::pointLogFileName() const
{
    static const QString kName = QStringLiteral("OQTR57R.LOG");
    return kName;
}

} // namespace Vtl
