/*
 * Implements the 64-bit rectangle on four stored edges, from which width, height and centre are
 * computed on demand. Edges may be in reverse order: the setters store them unchecked, and
 * containment, union and intersection work on normalised copies instead. The tests between two
 * rectangles check for null first, because normalising a null rectangle turns it into an ordinary
 * one. Edge arithmetic uses the wrapping helpers shared with the point, so no overflow is
 * undefined.
 */
#include "Vtl15CmgeRect64.h"

#include <QtCore/QDataStream>
#include <QtCore/QDebug>

#include <algorithm>
#include <utility>

namespace Vtl15 {

using namespace Geometry64;

// The corners are taken as they are. If bottomRight lies left of or above topLeft, the rectangle
// is empty until normalised.
Vtl15CmgeRect64::Vtl15CmgeRect64(const Vtl15CmgePoint64& topLeft,
                                 const Vtl15CmgePoint64& bottomRight)
    : m_left(topLeft.x())
    , m_top(topLeft.y())
    , m_right(bottomRight.x())
    , m_bottom(bottomRight.y())
{
}

Vtl15CmgeRect64::Vtl15CmgeRect64(const Vtl15CmgePoint64& topLeft, const Vtl15CmgeSize64& size)
    : Vtl15CmgeRect64(topLeft.x(), topLeft.y(), size.width(), size.height())
{
}

// The far edges are exclusive of any added one: (10, 20, 30, 40) gives right 40 and bottom 60. A
// width of 0 makes left and right coincide, which still counts as valid and not as empty.
Vtl15CmgeRect64::Vtl15CmgeRect64(qint64 x, qint64 y, qint64 width, qint64 height)
    : m_left(x)
    , m_top(y)
    , m_right(wrappingAdd(x, width))
    , m_bottom(wrappingAdd(y, height))
{
}

// Null means a width and a height of -1 at any position, not just the default edges: left 5, top
// 5, right 4, bottom 4 is null too. A rectangle of size 0 x 0 is not null.
bool Vtl15CmgeRect64::isNull() const
{
    return m_right == wrappingSub(m_left, 1) && m_bottom == wrappingSub(m_top, 1);
}

void Vtl15CmgeRect64::setTopLeft(const Vtl15CmgePoint64& p)
{
    m_left = p.x();
    m_top = p.y();
}

void Vtl15CmgeRect64::setBottomRight(const Vtl15CmgePoint64& p)
{
    m_right = p.x();
    m_bottom = p.y();
}

void Vtl15CmgeRect64::setTopRight(const Vtl15CmgePoint64& p)
{
    m_right = p.x();
    m_top = p.y();
}

void Vtl15CmgeRect64::setBottomLeft(const Vtl15CmgePoint64& p)
{
    m_left = p.x();
    m_bottom = p.y();
}

Vtl15CmgePoint64 Vtl15CmgeRect64::center() const
{
    // The sum is formed before halving, so edges 1 and 4 give 2, and edges -4 and -1 give -2.
    return {wrappingAdd(m_left, m_right) / 2, wrappingAdd(m_top, m_bottom) / 2};
}

qint64 Vtl15CmgeRect64::width() const
{
    return wrappingSub(m_right, m_left);
}

qint64 Vtl15CmgeRect64::height() const
{
    return wrappingSub(m_bottom, m_top);
}

// Both edges of an axis get the same offset, so width and height are unchanged even when an edge
// wraps.
void Vtl15CmgeRect64::translate(qint64 dx, qint64 dy)
{
    m_left = wrappingAdd(m_left, dx);
    m_right = wrappingAdd(m_right, dx);
    m_top = wrappingAdd(m_top, dy);
    m_bottom = wrappingAdd(m_bottom, dy);
}

void Vtl15CmgeRect64::translate(const Vtl15CmgePoint64& offset)
{
    translate(offset.x(), offset.y());
}

Vtl15CmgeRect64 Vtl15CmgeRect64::translated(qint64 dx, qint64 dy) const
{
    Vtl15CmgeRect64 result(*this);
    result.translate(dx, dy);
    return result;
}

Vtl15CmgeRect64 Vtl15CmgeRect64::translated(const Vtl15CmgePoint64& offset) const
{
    return translated(offset.x(), offset.y());
}

void Vtl15CmgeRect64::moveTo(qint64 x, qint64 y)
{
    moveLeft(x);
    moveTop(y);
}

void Vtl15CmgeRect64::moveTo(const Vtl15CmgePoint64& p)
{
    moveTo(p.x(), p.y());
}

void Vtl15CmgeRect64::moveLeft(qint64 pos)
{
    // The right edge must be updated first, since the shift is taken from the old left edge. With
    // edges 10 and 40, moving left to 15 shifts right by 5 to 45; assigning m_left first would
    // make the shift 0 and change the width. The other three single-edge moves depend on the same
    // order.
    m_right = wrappingAdd(m_right, wrappingSub(pos, m_left));
    m_left = pos;
}

void Vtl15CmgeRect64::moveTop(qint64 pos)
{
    m_bottom = wrappingAdd(m_bottom, wrappingSub(pos, m_top));
    m_top = pos;
}

void Vtl15CmgeRect64::moveRight(qint64 pos)
{
    m_left = wrappingAdd(m_left, wrappingSub(pos, m_right));
    m_right = pos;
}

void Vtl15CmgeRect64::moveBottom(qint64 pos)
{
    m_top = wrappingAdd(m_top, wrappingSub(pos, m_bottom));
    m_bottom = pos;
}

void Vtl15CmgeRect64::moveTopLeft(const Vtl15CmgePoint64& p)
{
    moveLeft(p.x());
    moveTop(p.y());
}

void Vtl15CmgeRect64::moveBottomRight(const Vtl15CmgePoint64& p)
{
    moveRight(p.x());
    moveBottom(p.y());
}

void Vtl15CmgeRect64::moveTopRight(const Vtl15CmgePoint64& p)
{
    moveRight(p.x());
    moveTop(p.y());
}

void Vtl15CmgeRect64::moveBottomLeft(const Vtl15CmgePoint64& p)
{
    moveLeft(p.x());
    moveBottom(p.y());
}

void Vtl15CmgeRect64::moveCenter(const Vtl15CmgePoint64& p)
{
    // The size is read before any edge changes, because width() and height() are computed from the
    // edges. A width of 5 centred on 10 gives left 10 - 2 = 8 and right 13, for which center()
    // returns 10 again.
    const qint64 w = width();
    const qint64 h = height();
    m_left = wrappingSub(p.x(), w / 2);
    m_top = wrappingSub(p.y(), h / 2);
    m_right = wrappingAdd(m_left, w);
    m_bottom = wrappingAdd(m_top, h);
}

void Vtl15CmgeRect64::getRect(qint64* x, qint64* y, qint64* width, qint64* height) const
{
    if (x)
        *x = m_left;
    if (y)
        *y = m_top;
    // The parameter hides the method of the same name, hence the explicit this.
    if (width)
        *width = this->width();
    if (height)
        *height = this->height();
}

void Vtl15CmgeRect64::setRect(qint64 x, qint64 y, qint64 width, qint64 height)
{
    *this = Vtl15CmgeRect64(x, y, width, height);
}

void Vtl15CmgeRect64::getCoords(qint64* left, qint64* top, qint64* right, qint64* bottom) const
{
    if (left)
        *left = m_left;
    if (top)
        *top = m_top;
    if (right)
        *right = m_right;
    if (bottom)
        *bottom = m_bottom;
}

void Vtl15CmgeRect64::setCoords(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
}

// Each offset is added to its own edge, so adjust(-1, -1, 1, 1) grows the rectangle by one on
// every side and its width by 2. Nothing stops the edges from crossing.
void Vtl15CmgeRect64::adjust(qint64 dx1, qint64 dy1, qint64 dx2, qint64 dy2)
{
    m_left = wrappingAdd(m_left, dx1);
    m_top = wrappingAdd(m_top, dy1);
    m_right = wrappingAdd(m_right, dx2);
    m_bottom = wrappingAdd(m_bottom, dy2);
}

Vtl15CmgeRect64 Vtl15CmgeRect64::adjusted(qint64 dx1, qint64 dy1, qint64 dx2, qint64 dy2) const
{
    Vtl15CmgeRect64 result(*this);
    result.adjust(dx1, dy1, dx2, dy2);
    return result;
}

// The left edge stays in place and the right one moves. A negative width puts right before left.
void Vtl15CmgeRect64::setWidth(qint64 width)
{
    m_right = wrappingAdd(m_left, width);
}

void Vtl15CmgeRect64::setHeight(qint64 height)
{
    m_bottom = wrappingAdd(m_top, height);
}

void Vtl15CmgeRect64::setSize(const Vtl15CmgeSize64& size)
{
    setWidth(size.width());
    setHeight(size.height());
}

bool Vtl15CmgeRect64::contains(const Vtl15CmgeRect64& r, bool proper) const
{
    // Tested before normalising: the default null rectangle would become the edges -1 and 0 and
    // then pass as a real rectangle.
    if (isNull() || r.isNull())
        return false;
    const Vtl15CmgeRect64 a = normalized();
    const Vtl15CmgeRect64 b = r.normalized();
    // Proper containment needs a gap on all four sides; one shared edge is enough to fail.
    if (proper)
        return b.m_left > a.m_left && b.m_right < a.m_right && b.m_top > a.m_top
            && b.m_bottom < a.m_bottom;
    return b.m_left >= a.m_left && b.m_right <= a.m_right && b.m_top >= a.m_top
        && b.m_bottom <= a.m_bottom;
}

bool Vtl15CmgeRect64::contains(const Vtl15CmgePoint64& p, bool proper) const
{
    return contains(p.x(), p.y(), proper);
}

bool Vtl15CmgeRect64::contains(qint64 x, qint64 y, bool proper) const
{
    // No test of nullness here, unlike rectangle containment: the null rectangle (0, 0, -1, -1)
    // normalises to the edges -1 and 0, so it holds the four points from (-1, -1) to (0, 0).
    const Vtl15CmgeRect64 n = normalized();
    if (proper)
        return n.m_left < x && x < n.m_right && n.m_top < y && y < n.m_bottom;
    return n.m_left <= x && x <= n.m_right && n.m_top <= y && y <= n.m_bottom;
}

bool Vtl15CmgeRect64::contains(qint64 x, qint64 y) const
{
    return contains(x, y, false);
}

Vtl15CmgeRect64 Vtl15CmgeRect64::operator|(const Vtl15CmgeRect64& r) const
{
    // The other operand is returned as it stands, so reversed edges stay reversed here, unlike in
    // the combined result below.
    if (isNull())
        return r;
    if (r.isNull())
        return *this;
    const Vtl15CmgeRect64 a = normalized();
    const Vtl15CmgeRect64 b = r.normalized();
    Vtl15CmgeRect64 result;
    // The result is the bounding rectangle, including any gap: horizontal edges 0 to 10 and 20 to
    // 30 give 0 to 30.
    result.setCoords(std::min(a.m_left, b.m_left), std::min(a.m_top, b.m_top),
                     std::max(a.m_right, b.m_right), std::max(a.m_bottom, b.m_bottom));
    return result;
}

Vtl15CmgeRect64 Vtl15CmgeRect64::operator&(const Vtl15CmgeRect64& r) const
{
    if (isNull() || r.isNull())
        return Vtl15CmgeRect64();
    const Vtl15CmgeRect64 a = normalized();
    const Vtl15CmgeRect64 b = r.normalized();
    // Strict comparisons let touching rectangles through: 0 to 10 and 10 to 20 go on to give left
    // 10 and right 10. Past this test the larger left edge cannot exceed the smaller right one, so
    // the result has ordered edges.
    if (a.m_left > b.m_right || b.m_left > a.m_right || a.m_top > b.m_bottom
        || b.m_top > a.m_bottom)
        return Vtl15CmgeRect64();
    Vtl15CmgeRect64 result;
    result.setCoords(std::max(a.m_left, b.m_left), std::max(a.m_top, b.m_top),
                     std::min(a.m_right, b.m_right), std::min(a.m_bottom, b.m_bottom));
    return result;
}

Vtl15CmgeRect64& Vtl15CmgeRect64::operator|=(const Vtl15CmgeRect64& r)
{
    *this = *this | r;
    return *this;
}

Vtl15CmgeRect64& Vtl15CmgeRect64::operator&=(const Vtl15CmgeRect64& r)
{
    *this = *this & r;
    return *this;
}

bool Vtl15CmgeRect64::intersects(const Vtl15CmgeRect64& r) const
{
    if (isNull() || r.isNull())
        return false;
    const Vtl15CmgeRect64 a = normalized();
    const Vtl15CmgeRect64 b = r.normalized();
    // The exact opposite of the disjointness test in operator&, so touching edges count here as
    // well. Change the two together.
    return a.m_left <= b.m_right && b.m_left <= a.m_right && a.m_top <= b.m_bottom
        && b.m_top <= a.m_bottom;
}

// The axes are handled independently, so a rectangle reversed only horizontally keeps its top and
// bottom.
Vtl15CmgeRect64 Vtl15CmgeRect64::normalized() const
{
    Vtl15CmgeRect64 result(*this);
    if (result.m_right < result.m_left)
        std::swap(result.m_left, result.m_right);
    if (result.m_bottom < result.m_top)
        std::swap(result.m_top, result.m_bottom);
    return result;
}

QDataStream& operator<<(QDataStream& stream, const Vtl15CmgeRect64& rect)
{
    return stream << rect.left() << rect.top() << rect.right() << rect.bottom();
}

QDataStream& operator>>(QDataStream& stream, Vtl15CmgeRect64& rect)
{
    qint64 left = 0;
    qint64 top = 0;
    qint64 right = 0;
    qint64 bottom = 0;
    // The order has to match the writing operator, which stores edges and not a size.
    stream >> left >> top >> right >> bottom;
    rect.setCoords(left, top, right, bottom);
    return stream;
}

QDebug operator<<(QDebug debug, const Vtl15CmgeRect64& rect)
{
    // The last two numbers are the size, not the far edges: left 1, top 2, right 4, bottom 6
    // prints as (1, 2 3x4).
    debug.nospace() << "Vtl15CmgeRect64(" << rect.left() << ", " << rect.top() << ' '
                    << rect.width() << 'x' << rect.height() << ')';
    return debug.space();
}

} // namespace Vtl15
