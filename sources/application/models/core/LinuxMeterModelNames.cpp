/*
 * Hands out each model name as a reference to a function-local static, which is built on the first
 * call; C++ makes that first construction safe across threads.
 */
#include "LinuxMeterModelNames.h"

namespace Vtl15 {

const QString& modelNameOqtR57()
{
    static const QString kName = QStringLiteral("OQT-R57");
    return kName;
}

const QString& modelNameDvxR91()
{
    static const QString kName = QStringLiteral("DVX-R91");
    return kName;
}

const QString& modelNameJmvR91()
{
    static const QString kName = QStringLiteral("JMV-R91");
    return kName;
}

const QString& modelNameDvxR91ps()
{
    static const QString kName = QStringLiteral("DVX-R91-PS");
    return kName;
}

} // namespace Vtl15
