/*
 * Arithmetic, aspect-ratio scaling, streaming and debug output for the 64-bit size. Scaling to a
 * target works purely in integers with wrapping products and truncating quotients, while
 * multiplying or dividing by a double goes through roundHalfUp(). The binary operators apply the
 * compound ones to a copy.
 */
#include "Vtl15CmgeSize64.h"

#include "Vtl15CmgePoint64.h"

#include <QtCore/QDataStream>
#include <QtCore/QDebug>

#include <algorithm>
#include <limits>
#include <utility>

namespace Vtl15 {

using namespace Geometry64;

namespace {

// Truncating quotient that cannot trap: a zero divisor gives 0 and the one overflowing quotient
// (minimum divided by -1) wraps to the minimum.
qint64 safeQuotient(qint64 dividend, qint64 divisor)
{
    if (divisor == 0)
        return 0;
    // Dividing the minimum by -1 overflows, which is undefined for signed integers. Wrapping
    // negation gives the same answer as division for every other dividend, such as 7 to -7.
    if (divisor == -1)
        return wrappingSub(0, dividend);
    return dividend / divisor;
}

} // namespace

void Vtl15CmgeSize64::transpose()
{
    std::swap(m_width, m_height);
}

void Vtl15CmgeSize64::scale(const Vtl15CmgeSize64& target, Qt::AspectRatioMode mode)
{
    // The sides are passed by value, so a size may serve as its own target.
    scale(target.m_width, target.m_height, mode);
}

void Vtl15CmgeSize64::scale(qint64 targetWidth, qint64 targetHeight, Qt::AspectRatioMode mode)
{
    // A zero side leaves no ratio to keep, and returning here also means neither quotient below
    // has a zero divisor.
    if (mode == Qt::IgnoreAspectRatio || m_width == 0 || m_height == 0) {
        m_width = targetWidth;
        m_height = targetHeight;
        return;
    }
    // Multiplying before dividing keeps the fraction until the end. Scaling 400 x 200 to 100 x 100
    // gives 100 * 400 / 200 = 200 here. That exceeds the target width, so keeping within the
    // target uses the other branch and ends at 100 x 50, while covering it accepts 200 x 100.
    const qint64 widthAtTargetHeight = safeQuotient(wrappingMul(targetHeight, m_width), m_height);
    const bool useTargetHeight = mode == Qt::KeepAspectRatio ? widthAtTargetHeight <= targetWidth
                                                             : widthAtTargetHeight >= targetWidth;
    if (useTargetHeight) {
        m_width = widthAtTargetHeight;
        m_height = targetHeight;
    } else {
        // The height comes first because it needs the old width; with m_width already replaced,
        // the quotient would just return the old height.
        m_height = safeQuotient(wrappingMul(targetWidth, m_height), m_width);
        m_width = targetWidth;
    }
}

Vtl15CmgeSize64 Vtl15CmgeSize64::expandedTo(const Vtl15CmgeSize64& other) const
{
    // Each side is chosen on its own, so the result can equal neither operand: 3 x 8 and 5 x 2
    // expand to 5 x 8.
    return {std::max(m_width, other.m_width), std::max(m_height, other.m_height)};
}

Vtl15CmgeSize64 Vtl15CmgeSize64::boundedTo(const Vtl15CmgeSize64& other) const
{
    return {std::min(m_width, other.m_width), std::min(m_height, other.m_height)};
}

Vtl15CmgeSize64& Vtl15CmgeSize64::operator+=(const Vtl15CmgeSize64& other)
{
    m_width = wrappingAdd(m_width, other.m_width);
    m_height = wrappingAdd(m_height, other.m_height);
    return *this;
}

Vtl15CmgeSize64& Vtl15CmgeSize64::operator-=(const Vtl15CmgeSize64& other)
{
    m_width = wrappingSub(m_width, other.m_width);
    m_height = wrappingSub(m_height, other.m_height);
    return *this;
}

Vtl15CmgeSize64& Vtl15CmgeSize64::operator*=(double factor)
{
    m_width = roundHalfUp(static_cast<double>(m_width) * factor);
    m_height = roundHalfUp(static_cast<double>(m_height) * factor);
    return *this;
}

Vtl15CmgeSize64& Vtl15CmgeSize64::operator/=(double divisor)
{
    // A zero divisor does not trap in floating point: a positive side saturates at the maximum, a
    // negative one at the minimum, and a zero side stays 0.
    m_width = roundHalfUp(static_cast<double>(m_width) / divisor);
    m_height = roundHalfUp(static_cast<double>(m_height) / divisor);
    return *this;
}

Vtl15CmgeSize64 operator+(const Vtl15CmgeSize64& a, const Vtl15CmgeSize64& b)
{
    Vtl15CmgeSize64 result(a);
    return result += b;
}

Vtl15CmgeSize64 operator-(const Vtl15CmgeSize64& a, const Vtl15CmgeSize64& b)
{
    Vtl15CmgeSize64 result(a);
    return result -= b;
}

Vtl15CmgeSize64 operator*(const Vtl15CmgeSize64& size, double factor)
{
    Vtl15CmgeSize64 result(size);
    return result *= factor;
}

Vtl15CmgeSize64 operator/(const Vtl15CmgeSize64& size, double divisor)
{
    Vtl15CmgeSize64 result(size);
    return result /= divisor;
}

QDataStream& operator<<(QDataStream& stream, const Vtl15CmgeSize64& size)
{
    return stream << size.width() << size.height();
}

QDataStream& operator>>(QDataStream& stream, Vtl15CmgeSize64& size)
{
    qint64 width = 0;
    qint64 height = 0;
    // Width before height, as written by the operator above.
    stream >> width >> height;
    size.setWidth(width);
    size.setHeight(height);
    return stream;
}

QDebug operator<<(QDebug debug, const Vtl15CmgeSize64& size)
{
    debug.nospace() << "Vtl15CmgeSize64(" << size.width() << ", " << size.height() << ')';
    return debug.space();
}

} // namespace Vtl15
