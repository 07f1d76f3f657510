/*
 * Holds the two ends of an axis interval and prints them for debugging.
 */
#include "Vtl15CmgrDoubleRange.h"

#include <QtCore/QDebugStateSaver>

namespace Vtl15 {

Vtl15CmgrDoubleRange::Vtl15CmgrDoubleRange(double from, double to)
    : m_from(from)
    , m_to(to)
{
}

Vtl15CmgrDoubleRange::~Vtl15CmgrDoubleRange() = default;

QDebug operator<<(QDebug debug, const Vtl15CmgrDoubleRange& range)
{
    // Restores the caller's spacing on return, which nospace() would otherwise leave changed.
    const QDebugStateSaver saver(debug);
    debug.nospace() << "Vtl15CmgrDoubleRange("
                    << "f:" << range.from() << " t:" << range.to() << ")";
    return debug;
}

} // namespace Vtl15
