#pragma once

#include "Vtl15CmgePoint64.h"
#include "Vtl15CmgeSize64.h"

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

class QDataStream;
class QDebug;

namespace Vtl15 {

// A rectangle with signed 64-bit edges for scene and view areas. Unlike the 32-bit toolkit
// rectangle its width is right - left and its height bottom - top (no added one); all four edges
// belong to it. The default rectangle (0, 0, -1, -1) is the null rectangle, which contains no
// rectangle and overlaps nothing. Integer overflow of edge arithmetic wraps around.
class Vtl15CmgeRect64
{
public:
    Vtl15CmgeRect64() = default;
    Vtl15CmgeRect64(const Vtl15CmgePoint64& topLeft, const Vtl15CmgePoint64& bottomRight);
    Vtl15CmgeRect64(const Vtl15CmgePoint64& topLeft, const Vtl15CmgeSize64& size);
    Vtl15CmgeRect64(qint64 x, qint64 y, qint64 width, qint64 height);

    bool isNull() const;
    bool isEmpty() const { return m_right < m_left || m_bottom < m_top; }
    bool isValid() const { return m_left <= m_right && m_top <= m_bottom; }

    qint64 left() const { return m_left; }
    qint64 top() const { return m_top; }
    qint64 right() const { return m_right; }
    qint64 bottom() const { return m_bottom; }
    qint64 x() const { return m_left; }
    qint64 y() const { return m_top; }

    void setLeft(qint64 left) { m_left = left; }
    void setTop(qint64 top) { m_top = top; }
    void setRight(qint64 right) { m_right = right; }
    void setBottom(qint64 bottom) { m_bottom = bottom; }
    void setX(qint64 x) { m_left = x; }
    void setY(qint64 y) { m_top = y; }

    void setTopLeft(const Vtl15CmgePoint64& p);
    void setBottomRight(const Vtl15CmgePoint64& p);
    void setTopRight(const Vtl15CmgePoint64& p);
    void setBottomLeft(const Vtl15CmgePoint64& p);

    Vtl15CmgePoint64 topLeft() const { return {m_left, m_top}; }
    Vtl15CmgePoint64 bottomRight() const { return {m_right, m_bottom}; }
    Vtl15CmgePoint64 topRight() const { return {m_right, m_top}; }
    Vtl15CmgePoint64 bottomLeft() const { return {m_left, m_bottom}; }
    // Each coordinate is the sum of the two edges halved, truncated towards zero.
    Vtl15CmgePoint64 center() const;

    qint64 width() const;
    qint64 height() const;
    Vtl15CmgeSize64 size() const { return {width(), height()}; }

    void translate(qint64 dx, qint64 dy);
    void translate(const Vtl15CmgePoint64& offset);
    Vtl15CmgeRect64 translated(qint64 dx, qint64 dy) const;
    Vtl15CmgeRect64 translated(const Vtl15CmgePoint64& offset) const;

    // The move operations keep the size: the opposite edge moves by the same amount.
    void moveTo(qint64 x, qint64 y);
    void moveTo(const Vtl15CmgePoint64& p);
    void moveLeft(qint64 pos);
    void moveTop(qint64 pos);
    void moveRight(qint64 pos);
    void moveBottom(qint64 pos);
    void moveTopLeft(const Vtl15CmgePoint64& p);
    void moveBottomRight(const Vtl15CmgePoint64& p);
    void moveTopRight(const Vtl15CmgePoint64& p);
    void moveBottomLeft(const Vtl15CmgePoint64& p);
    void moveCenter(const Vtl15CmgePoint64& p);

    // Null pointers are skipped.
    void getRect(qint64* x, qint64* y, qint64* width, qint64* height) const;
    void setRect(qint64 x, qint64 y, qint64 width, qint64 height);
    void getCoords(qint64* left, qint64* top, qint64* right, qint64* bottom) const;
    void setCoords(qint64 left, qint64 top, qint64 right, qint64 bottom);

    void adjust(qint64 dx1, qint64 dy1, qint64 dx2, qint64 dy2);
    Vtl15CmgeRect64 adjusted(qint64 dx1, qint64 dy1, qint64 dx2, qint64 dy2) const;

    void setWidth(qint64 width);
    void setHeight(qint64 height);
    void setSize(const Vtl15CmgeSize64& size);

    // Containment with the edges included, or excluded when proper, the edges normalised. A null
    // rectangle contains no rectangle and is contained by none; a point is tested against the
    // normalised edges alone, so the null rectangle holds (-1, -1) to (0, 0).
    bool contains(const Vtl15CmgeRect64& r, bool proper = false) const;
    bool contains(const Vtl15CmgePoint64& p, bool proper = false) const;
    bool contains(qint64 x, qint64 y, bool proper) const;
    bool contains(qint64 x, qint64 y) const;

    // Union and intersection of the normalised rectangles; null rectangles are neutral for the
    // union and make the intersection null. Rectangles sharing only an edge intersect in a
    // rectangle of width (or height) 0.
    Vtl15CmgeRect64 operator|(const Vtl15CmgeRect64& r) const;
    Vtl15CmgeRect64 operator&(const Vtl15CmgeRect64& r) const;
    Vtl15CmgeRect64& operator|=(const Vtl15CmgeRect64& r);
    Vtl15CmgeRect64& operator&=(const Vtl15CmgeRect64& r);
    Vtl15CmgeRect64 united(const Vtl15CmgeRect64& r) const { return *this | r; }
    Vtl15CmgeRect64 intersected(const Vtl15CmgeRect64& r) const { return *this & r; }
    bool intersects(const Vtl15CmgeRect64& r) const;

    // A copy with left <= right and top <= bottom (edges exchanged where needed).
    Vtl15CmgeRect64 normalized() const;

    friend bool operator==(const Vtl15CmgeRect64& a, const Vtl15CmgeRect64& b)
    {
        return a.m_left == b.m_left && a.m_top == b.m_top && a.m_right == b.m_right
            && a.m_bottom == b.m_bottom;
    }
    friend bool operator!=(const Vtl15CmgeRect64& a, const Vtl15CmgeRect64& b) { return !(a == b); }

private:
    qint64 m_left = 0;
    qint64 m_top = 0;
    qint64 m_right = -1;
    qint64 m_bottom = -1;
};

// Left, top, right, bottom, each as a signed 64-bit integer. Reading does not validate.
QDataStream& operator<<(QDataStream& stream, const Vtl15CmgeRect64& rect);
QDataStream& operator>>(QDataStream& stream, Vtl15CmgeRect64& rect);

// Writes "Vtl15CmgeRect64(left, top widthxheight)" and leaves the stream in space mode.
QDebug operator<<(QDebug debug, const Vtl15CmgeRect64& rect);

} // namespace Vtl15

Q_DECLARE_TYPEINFO(Vtl15::Vtl15CmgeRect64, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(Vtl15::Vtl15CmgeRect64)
