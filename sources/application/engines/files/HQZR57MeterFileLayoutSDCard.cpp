/*
 * Overrides the two log names; the inherited pointFileNames() picks up the second through its
 * virtual call.
 */
#include "HQZR57MeterFileLayoutSDCard.h"

namespace Vtl {

QString HQZR57MeterFileLayoutSDCard::logFileName() const
{
    static const QString kName = QStringLiteral("HQZR57.LOG");
    return kName;
}

QString HQZR57MeterFileLayoutSDCard::pointLogFileName() const
{
    static const QString kName = QStringLiteral("HQZR57R.LOG");
    return kName;
}

} // namespace Vtl
