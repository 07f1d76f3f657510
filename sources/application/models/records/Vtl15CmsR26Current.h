#pragma once

#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26ValueRange.h"
#include "Vtl15ElementwiseEquality.h"
#include "Vtl15Ims.h"
#include "Vtl15Wire.h"

#include <QtCore/QMetaType>
#include <QtCore/QVector>

namespace Vtl15 {

// The current RMS group of an R26 measurement point with the limits of the wires L1, L2, L3, N.
class Vtl15CmsR26Current : public Vtl15Ims
{
public:
    static constexpr int kWireCount = 4;

    Vtl15CmsR26Current();
    Vtl15CmsR26Current(const Vtl15CmsR26Current&) = default;
    Vtl15CmsR26Current& operator=(const Vtl15CmsR26Current&) = default;
    ~Vtl15CmsR26Current() override;

    Vtl15CmsR26Group group() const { return m_group; }
    void setGroup(const Vtl15CmsR26Group& group) { m_group = group; }

    // A wire other than L1, L2, L3, N logs "bad argument, eWire:" and gives a new range.
    Vtl15CmsR26ValueRange range(Wire wire) const;
    // A wire other than L1, L2, L3, N logs "bad argument, eWire:" and changes nothing.
    void setRange(Wire wire, const Vtl15CmsR26ValueRange& range);

    friend bool operator==(const Vtl15CmsR26Current& a, const Vtl15CmsR26Current& b)
    {
        return a.m_group == b.m_group && elementwiseEqual(a.m_ranges, b.m_ranges);
    }
    friend bool operator!=(const Vtl15CmsR26Current& a, const Vtl15CmsR26Current& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR26Group m_group;
    QVector<Vtl15CmsR26ValueRange> m_ranges;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26Current)
