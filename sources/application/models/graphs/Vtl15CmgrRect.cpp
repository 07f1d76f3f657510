/*
 * Builds, moves, tests and prints graph rectangles, which are held as four edges. Width and height
 * are not stored but derived from the edges on reading. The edges may come in either order;
 * contains sorts copies of them and leaves the rectangle as it is.
 */
#include "Vtl15CmgrRect.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Vtl15 {

Vtl15CmgrRect::Vtl15CmgrRect(const Vtl15CmgrPoint& topLeft, const Vtl15CmgrPoint& bottomRight)
    : m_left(topLeft.x())
    , m_top(topLeft.y())
    , m_right(bottomRight.x())
    , m_bottom(bottomRight.y())
{
}

// The extent becomes edges: (10, 1.0, 5, 2.0) gives right 15 and bottom 3.0, and (0, 0.0, -1, 0.0)
// gives the null rectangle.
Vtl15CmgrRect::Vtl15CmgrRect(qint64 x, double y, qint64 width, double height)
    : m_left(x)
    , m_top(y)
    , m_right(x + width)
    , m_bottom(y + height)
{
}

bool Vtl15CmgrRect::isNull() const
{
    return m_right == m_left - 1 && m_bottom == m_top;
}

void Vtl15CmgrRect::translate(qint64 dx, double dy)
{
    m_left += dx;
    m_right += dx;
    m_top += dy;
    m_bottom += dy;
}

Vtl15CmgrRect Vtl15CmgrRect::translated(qint64 dx, double dy) const
{
    Vtl15CmgrRect result(*this);
    result.translate(dx, dy);
    return result;
}

bool Vtl15CmgrRect::contains(const Vtl15CmgrPoint& point, bool proper) const
{
    const qint64 minX = std::min(m_left, m_right);
    const qint64 maxX = std::max(m_left, m_right);
    const double minY = std::min(m_top, m_bottom);
    const double maxY = std::max(m_top, m_bottom);
    // Written so that a NaN edge or value fails every comparison and contains nothing.
    if (!(minY < maxY))
        return false;
    // With edges 0 and 10, x = 10 is inside by default and outside when proper.
    const bool insideX =
        proper ? (minX < point.x() && point.x() < maxX) : (minX <= point.x() && point.x() <= maxX);
    return insideX && minY <= point.y() && point.y() <= maxY;
}

QDebug operator<<(QDebug debug, const Vtl15CmgrRect& rect)
{
    debug.nospace() << "Vtl15CmgrRect(" << rect.left() << ", " << rect.top() << ", " << rect.right()
                    << ", " << rect.bottom() << ')';
    return debug.space();
}

} // namespace Vtl15
