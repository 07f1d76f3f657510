#pragma once

#include "Vtl15CmgrPoint.h"
#include "Vtl15CmgrSize.h"

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

class QDebug;

namespace Vtl15 {

// A rectangle of a graph scene given by two corners: 64-bit horizontal edges and real values.
// Graph rectangles keep the smaller value in top and the larger in bottom, so a data rectangle
// has a positive height; the device's downward y axis is the coordinate matrix's business.
// width = right - left and height = bottom - top (no added one). The default rectangle
// (left 0, top 0, right -1, bottom 0) is the null rectangle.
class Vtl15CmgrRect
{
public:
    Vtl15CmgrRect() = default;
    Vtl15CmgrRect(const Vtl15CmgrPoint& topLeft, const Vtl15CmgrPoint& bottomRight);
    Vtl15CmgrRect(qint64 x, double y, qint64 width, double height);

    // Null when right = left - 1 and bottom = top; two equal corners are not null.
    bool isNull() const;

    qint64 left() const { return m_left; }
    double top() const { return m_top; }
    qint64 right() const { return m_right; }
    double bottom() const { return m_bottom; }
    qint64 x() const { return m_left; }
    double y() const { return m_top; }
    Vtl15CmgrPoint topLeft() const { return {m_left, m_top}; }
    Vtl15CmgrPoint bottomRight() const { return {m_right, m_bottom}; }
    qint64 width() const { return m_right - m_left; }
    double height() const { return m_bottom - m_top; }
    Vtl15CmgrSize size() const { return {width(), height()}; }

    void setLeft(qint64 left) { m_left = left; }
    void setTop(double top) { m_top = top; }
    void setRight(qint64 right) { m_right = right; }
    void setBottom(double bottom) { m_bottom = bottom; }

    void translate(qint64 dx, double dy);
    Vtl15CmgrRect translated(qint64 dx, double dy) const;

    // The corners are ordered first. The point's x must lie between the smaller and the larger
    // horizontal edge, strictly when proper; its y between the smaller and the larger value or on
    // them in both cases. A rectangle whose two values are equal (or NaN) contains no point.
    bool contains(const Vtl15CmgrPoint& point, bool proper = false) const;

    friend bool operator==(const Vtl15CmgrRect& a, const Vtl15CmgrRect& b)
    {
        return a.m_left == b.m_left && a.m_top == b.m_top && a.m_right == b.m_right
            && a.m_bottom == b.m_bottom;
    }
    friend bool operator!=(const Vtl15CmgrRect& a, const Vtl15CmgrRect& b) { return !(a == b); }

private:
    qint64 m_left = 0;
    double m_top = 0.0;
    qint64 m_right = -1;
    double m_bottom = 0.0;
};

// Writes "Vtl15CmgrRect(left, top, right, bottom)" and leaves the stream in space mode.
QDebug operator<<(QDebug debug, const Vtl15CmgrRect& rect);

} // namespace Vtl15

Q_DECLARE_TYPEINFO(Vtl15::Vtl15CmgrRect, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(Vtl15::Vtl15CmgrRect)
