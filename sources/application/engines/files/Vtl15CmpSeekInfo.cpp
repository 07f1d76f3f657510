#include "Vtl15CmpSeekInfo.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmpSeekInfo::Vtl15CmpSeekInfo(qint64 totalSize)
    : m_totalSize(totalSize)
    , m_remaining(totalSize)
{
}

qint64 Vtl15CmpSeekInfo::move(qint64 distance)
{
    const qint64 target = m_position + distance;
    if (target < 0 || target > m_totalSize) {
        qWarning() << "Invalid movement value.";
        return m_position;
    }
    m_remaining -= distance;
    m_position = target;
    return m_position;
}

} // namespace Vtl15
