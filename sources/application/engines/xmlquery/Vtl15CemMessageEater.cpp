/*
 * Discards query messages through an empty override, whatever their type.
 */
#include "Vtl15CemMessageEater.h"

namespace Vtl15 {

void Vtl15CemMessageEater::handleMessage(QtMsgType, const QString&, const QUrl&,
                                         const QSourceLocation&)
{
}

} // namespace Vtl15
