#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

class QDataStream;
class QDebug;

namespace Vtl15 {

// A size with signed 64-bit width and height; the default (-1, -1) is the invalid size. Arithmetic
// follows the 64-bit point: integer overflow wraps, floating scaling rounds halves up and saturates.
class Vtl15CmgeSize64
{
public:
    Vtl15CmgeSize64() = default;
    Vtl15CmgeSize64(qint64 width, qint64 height)
        : m_width(width)
        , m_height(height)
    {
    }

    bool isNull() const { return m_width == 0 && m_height == 0; }
    bool isEmpty() const { return m_width < 1 || m_height < 1; }
    bool isValid() const { return m_width >= 0 && m_height >= 0; }

    qint64 width() const { return m_width; }
    qint64 height() const { return m_height; }
    void setWidth(qint64 width) { m_width = width; }
    void setHeight(qint64 height) { m_height = height; }
    qint64& rwidth() { return m_width; }
    qint64& rheight() { return m_height; }

    void transpose();

    // Changes this size to fit the target: ignoring the aspect ratio, keeping it within the
    // target, or keeping it while covering the target. A size with a zero side becomes the target.
    void scale(const Vtl15CmgeSize64& target, Qt::AspectRatioMode mode);
    void scale(qint64 targetWidth, qint64 targetHeight, Qt::AspectRatioMode mode);

    Vtl15CmgeSize64 expandedTo(const Vtl15CmgeSize64& other) const;
    Vtl15CmgeSize64 boundedTo(const Vtl15CmgeSize64& other) const;

    Vtl15CmgeSize64& operator+=(const Vtl15CmgeSize64& other);
    Vtl15CmgeSize64& operator-=(const Vtl15CmgeSize64& other);
    Vtl15CmgeSize64& operator*=(double factor);
    Vtl15CmgeSize64& operator/=(double divisor);

    friend bool operator==(const Vtl15CmgeSize64& a, const Vtl15CmgeSize64& b)
    {
        return a.m_width == b.m_width && a.m_height == b.m_height;
    }
    friend bool operator!=(const Vtl15CmgeSize64& a, const Vtl15CmgeSize64& b) { return !(a == b); }

private:
    qint64 m_width = -1;
    qint64 m_height = -1;
};

Vtl15CmgeSize64 operator+(const Vtl15CmgeSize64& a, const Vtl15CmgeSize64& b);
Vtl15CmgeSize64 operator-(const Vtl15CmgeSize64& a, const Vtl15CmgeSize64& b);
Vtl15CmgeSize64 operator*(const Vtl15CmgeSize64& size, double factor);
Vtl15CmgeSize64 operator/(const Vtl15CmgeSize64& size, double divisor);

// Width, then height, each as a signed 64-bit integer. Reading does not validate.
QDataStream& operator<<(QDataStream& stream, const Vtl15CmgeSize64& size);
QDataStream& operator>>(QDataStream& stream, Vtl15CmgeSize64& size);

// Writes "Vtl15CmgeSize64(width, height)" and leaves the stream in space mode.
QDebug operator<<(QDebug debug, const Vtl15CmgeSize64& size);

} // namespace Vtl15

Q_DECLARE_TYPEINFO(Vtl15::Vtl15CmgeSize64, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(Vtl15::Vtl15CmgeSize64)
