/*
 * Arithmetic, streaming and debug output for the 64-bit point, plus the one rounding routine that
 * its scaling operators rely on. Sums and differences go through the wrapping helpers, while
 * products and quotients are computed in double and come back through roundHalfUp(). The binary
 * operators copy their left operand and apply the compound operator to the copy, so each rule for
 * overflow and rounding stays in one place.
 */
#include "Vtl15CmgePoint64.h"

#include <QtCore/QDataStream>
#include <QtCore/QDebug>

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace Geometry64 {

qint64 roundHalfUp(double value)
{
    // NaN compares false with everything, so it would slip past both range tests below and reach
    // the cast.
    if (std::isnan(value))
        return 0;
    // 2^63 is exact in double; anything at or above it does not fit, and converting it would be
    // undefined behaviour.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    double rounded = std::floor(value);
    // value - floor(value) is exact, so a half is recognised without the error of value + 0.5.
    if (value - rounded >= 0.5)
        rounded += 1.0;
    if (rounded >= kTwoTo63)
        return std::numeric_limits<qint64>::max();
    // Strictly less, because -2^63 itself fits in a qint64, whereas +2^63 above does not.
    if (rounded < -kTwoTo63)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rounded);
}

} // namespace Geometry64

using namespace Geometry64;

qint64 Vtl15CmgePoint64::manhattanLength() const
{
    // Negating the minimum wraps back to the minimum, so that one magnitude stays negative.
    // Otherwise (3, -4) gives 3 + 4 = 7.
    const auto magnitude = [](qint64 v) { return v < 0 ? wrappingSub(0, v) : v; };
    return wrappingAdd(magnitude(m_x), magnitude(m_y));
}

Vtl15CmgePoint64& Vtl15CmgePoint64::operator+=(const Vtl15CmgePoint64& other)
{
    m_x = wrappingAdd(m_x, other.m_x);
    m_y = wrappingAdd(m_y, other.m_y);
    return *this;
}

Vtl15CmgePoint64& Vtl15CmgePoint64::operator-=(const Vtl15CmgePoint64& other)
{
    m_x = wrappingSub(m_x, other.m_x);
    m_y = wrappingSub(m_y, other.m_y);
    return *this;
}

Vtl15CmgePoint64& Vtl15CmgePoint64::operator*=(double factor)
{
    m_x = roundHalfUp(static_cast<double>(m_x) * factor);
    m_y = roundHalfUp(static_cast<double>(m_y) * factor);
    return *this;
}

Vtl15CmgePoint64& Vtl15CmgePoint64::operator/=(double divisor)
{
    // A zero divisor gives an infinity, which saturates, or NaN for a zero coordinate, which
    // becomes 0.
    m_x = roundHalfUp(static_cast<double>(m_x) / divisor);
    m_y = roundHalfUp(static_cast<double>(m_y) / divisor);
    return *this;
}

Vtl15CmgePoint64 operator+(const Vtl15CmgePoint64& a, const Vtl15CmgePoint64& b)
{
    Vtl15CmgePoint64 result(a);
    return result += b;
}

Vtl15CmgePoint64 operator-(const Vtl15CmgePoint64& a, const Vtl15CmgePoint64& b)
{
    Vtl15CmgePoint64 result(a);
    return result -= b;
}

Vtl15CmgePoint64 operator*(const Vtl15CmgePoint64& point, double factor)
{
    Vtl15CmgePoint64 result(point);
    return result *= factor;
}

Vtl15CmgePoint64 operator/(const Vtl15CmgePoint64& point, double divisor)
{
    Vtl15CmgePoint64 result(point);
    return result /= divisor;
}

QDataStream& operator<<(QDataStream& stream, const Vtl15CmgePoint64& point)
{
    return stream << point.x() << point.y();
}

QDataStream& operator>>(QDataStream& stream, Vtl15CmgePoint64& point)
{
    qint64 x = 0;
    qint64 y = 0;
    stream >> x >> y;
    point.setX(x);
    point.setY(y);
    return stream;
}

QDebug operator<<(QDebug debug, const Vtl15CmgePoint64& point)
{
    debug.nospace() << "Vtl15CmgePoint64(" << point.x() << ", " << point.y() << ')';
    return debug.space();
}

} // namespace Vtl15
