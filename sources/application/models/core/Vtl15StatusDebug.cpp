/*
 * Streams a status readably and puts the caller's stream formatting back when done.
 */
#include "Vtl15StatusDebug.h"

#include <QtCore/QDebug>

namespace Vtl15 {

QDebug operator<<(QDebug debug, Status status)
{
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << statusToString(status) << '(' << int(status) << ')';
    return debug;
}

} // namespace Vtl15
