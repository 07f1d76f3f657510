#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// A point of a graph scene: a 64-bit horizontal position (a time in nanoseconds, an order or
// another horizontal unit) and a real value. QPointF would lose nanoseconds of a 64-bit time.
class Vtl15CmgrPoint
{
public:
    Vtl15CmgrPoint() = default;
    Vtl15CmgrPoint(qint64 x, double y)
        : m_x(x)
        , m_y(y)
    {
    }

    qint64 x() const { return m_x; }
    double y() const { return m_y; }
    qint64& rx() { return m_x; }
    double& ry() { return m_y; }
    void setX(qint64 x) { m_x = x; }
    void setY(double y) { m_y = y; }

    // Component-wise; the horizontal parts as qint64.
    friend Vtl15CmgrPoint operator-(const Vtl15CmgrPoint& a, const Vtl15CmgrPoint& b)
    {
        return {a.m_x - b.m_x, a.m_y - b.m_y};
    }
    friend bool operator==(const Vtl15CmgrPoint& a, const Vtl15CmgrPoint& b)
    {
        return a.m_x == b.m_x && a.m_y == b.m_y;
    }
    friend bool operator!=(const Vtl15CmgrPoint& a, const Vtl15CmgrPoint& b) { return !(a == b); }

private:
    qint64 m_x = 0;
    double m_y = 0.0;
};

} // namespace Vtl15

Q_DECLARE_TYPEINFO(Vtl15::Vtl15CmgrPoint, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(Vtl15::Vtl15CmgrPoint)
