#pragma once

#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26ValueRange.h"
#include "Vtl15Ims.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// A quantity recorded by an R26 analyzer together with its limits.
class Vtl15CmsR26MinMax : public Vtl15Ims
{
public:
    Vtl15CmsR26MinMax() = default;
    Vtl15CmsR26MinMax(const Vtl15CmsR26MinMax&) = default;
    Vtl15CmsR26MinMax& operator=(const Vtl15CmsR26MinMax&) = default;
    ~Vtl15CmsR26MinMax() override;

    Vtl15CmsR26Group group() const { return m_group; }
    void setGroup(const Vtl15CmsR26Group& group) { m_group = group; }
    Vtl15CmsR26ValueRange range() const { return m_range; }
    void setRange(const Vtl15CmsR26ValueRange& range) { m_range = range; }

    friend bool operator==(const Vtl15CmsR26MinMax& a, const Vtl15CmsR26MinMax& b)
    {
        return a.m_group == b.m_group && a.m_range == b.m_range;
    }
    friend bool operator!=(const Vtl15CmsR26MinMax& a, const Vtl15CmsR26MinMax& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR26Group m_group;
    Vtl15CmsR26ValueRange m_range;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26MinMax)
