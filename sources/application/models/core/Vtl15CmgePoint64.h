#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

class QDataStream;
class QDebug;

namespace Vtl15 {

// A point with signed 64-bit coordinates, for scene and view areas that do not fit 32 bits.
// Integer sums and differences wrap around on overflow instead of being undefined; scaling by a
// floating factor saturates at the 64-bit limits (a NaN result gives 0).
class Vtl15CmgePoint64
{
public:
    Vtl15CmgePoint64() = default;
    Vtl15CmgePoint64(qint64 x, qint64 y)
        : m_x(x)
        , m_y(y)
    {
    }

    bool isNull() const { return m_x == 0 && m_y == 0; }

    qint64 x() const { return m_x; }
    qint64 y() const { return m_y; }
    void setX(qint64 x) { m_x = x; }
    void setY(qint64 y) { m_y = y; }
    qint64& rx() { return m_x; }
    qint64& ry() { return m_y; }

    qint64 manhattanLength() const;

    Vtl15CmgePoint64& operator+=(const Vtl15CmgePoint64& other);
    Vtl15CmgePoint64& operator-=(const Vtl15CmgePoint64& other);
    Vtl15CmgePoint64& operator*=(double factor);
    Vtl15CmgePoint64& operator/=(double divisor);

    friend bool operator==(const Vtl15CmgePoint64& a, const Vtl15CmgePoint64& b)
    {
        return a.m_x == b.m_x && a.m_y == b.m_y;
    }
    friend bool operator!=(const Vtl15CmgePoint64& a, const Vtl15CmgePoint64& b)
    {
        return !(a == b);
    }

private:
    qint64 m_x = 0;
    qint64 m_y = 0;
};

Vtl15CmgePoint64 operator+(const Vtl15CmgePoint64& a, const Vtl15CmgePoint64& b);
Vtl15CmgePoint64 operator-(const Vtl15CmgePoint64& a, const Vtl15CmgePoint64& b);
Vtl15CmgePoint64 operator*(const Vtl15CmgePoint64& point, double factor);
Vtl15CmgePoint64 operator/(const Vtl15CmgePoint64& point, double divisor);

// x, then y, each as a signed 64-bit integer in the stream's byte order. Reading does not validate.
QDataStream& operator<<(QDataStream& stream, const Vtl15CmgePoint64& point);
QDataStream& operator>>(QDataStream& stream, Vtl15CmgePoint64& point);

// Writes "Vtl15CmgePoint64(x, y)" and leaves the stream in space mode.
QDebug operator<<(QDebug debug, const Vtl15CmgePoint64& point);

namespace Geometry64 {

// Sum and difference with two's-complement wrap-around, so that an overflow has a defined result.
inline qint64 wrappingAdd(qint64 a, qint64 b)
{
    return static_cast<qint64>(static_cast<quint64>(a) + static_cast<quint64>(b));
}

inline qint64 wrappingSub(qint64 a, qint64 b)
{
    return static_cast<qint64>(static_cast<quint64>(a) - static_cast<quint64>(b));
}

inline qint64 wrappingMul(qint64 a, qint64 b)
{
    return static_cast<qint64>(static_cast<quint64>(a) * static_cast<quint64>(b));
}

// The nearest integer to value, halves going to the greater integer (2.5 gives 3, -2.5 gives -2).
// Values beyond the 64-bit range saturate; NaN gives 0.
qint64 roundHalfUp(double value);

} // namespace Geometry64

} // namespace Vtl15

Q_DECLARE_TYPEINFO(Vtl15::Vtl15CmgePoint64, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(Vtl15::Vtl15CmgePoint64)
