/*
 * Keeps one byte per measurement point, with both accessors checking the index, and prints the
 * bytes in point order.
 */
#include "Vtl15CmaR26LogUpdate.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmaR26LogUpdate::~Vtl15CmaR26LogUpdate() = default;

quint8 Vtl15CmaR26LogUpdate::pointStatus(int point) const
{
    if (point < 0 || point >= kPointCount)
        return 0;
    // The cast to quint8 matters where char is signed: a stored 0xFF reads as 255, not -1.
    return quint8(m_statuses.at(point));
}

void Vtl15CmaR26LogUpdate::setPointStatus(int point, quint8 value)
{
    if (point < 0 || point >= kPointCount)
        return;
    m_statuses[point] = char(value);
}

QDebug operator<<(QDebug debug, const Vtl15CmaR26LogUpdate& record)
{
    // Restores the caller's spacing setting on return, which nospace() would otherwise leave
    // changed.
    QDebugStateSaver saver(debug);
    debug.nospace();
    for (int point = 0; point < Vtl15CmaR26LogUpdate::kPointCount; ++point) {
        if (point > 0)
            debug << ' ';
        debug << int(record.pointStatus(point));
    }
    return debug;
}

} // namespace Vtl15
