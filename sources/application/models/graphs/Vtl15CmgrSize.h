#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// An extent in a graph scene: a 64-bit horizontal width and a real height. The default size
// (-1, -1.0) is the invalid size; a size is valid when neither part is negative.
class Vtl15CmgrSize
{
public:
    Vtl15CmgrSize() = default;
    Vtl15CmgrSize(qint64 width, double height)
        : m_width(width)
        , m_height(height)
    {
    }

    qint64 width() const { return m_width; }
    double height() const { return m_height; }
    // A NaN height is not valid either.
    bool isValid() const { return m_width >= 0 && m_height >= 0.0; }

    friend bool operator==(const Vtl15CmgrSize& a, const Vtl15CmgrSize& b)
    {
        return a.m_width == b.m_width && a.m_height == b.m_height;
    }
    friend bool operator!=(const Vtl15CmgrSize& a, const Vtl15CmgrSize& b) { return !(a == b); }

private:
    qint64 m_width = -1;
    double m_height = -1.0;
};

} // namespace Vtl15

Q_DECLARE_TYPEINFO(Vtl15::Vtl15CmgrSize, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(Vtl15::Vtl15CmgrSize)
