#pragma once

#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15CmsR35ValueRange.h"

namespace Vtl15 {

// The current group: the limits of the current events as two value ranges.
class Vtl15CmsR35GroupCurrent : public Vtl15CmsR35GroupBase
{
public:
    Vtl15CmsR35GroupCurrent();
    Vtl15CmsR35GroupCurrent(const Vtl15CmsR35GroupCurrent&) = default;
    Vtl15CmsR35GroupCurrent& operator=(const Vtl15CmsR35GroupCurrent&) = default;
    ~Vtl15CmsR35GroupCurrent() override;

    std::unique_ptr<Vtl15CmsR35GroupBase> clone() const override;

    const Vtl15CmsR35ValueRange& range() const { return m_range; }
    void setRange(const Vtl15CmsR35ValueRange& value) { m_range = value; }
    const Vtl15CmsR35ValueRange& secondRange() const { return m_secondRange; }
    void setSecondRange(const Vtl15CmsR35ValueRange& value) { m_secondRange = value; }

    // The parameter configurations and the fields; NaN floats compare equal.
    friend bool operator==(const Vtl15CmsR35GroupCurrent& a, const Vtl15CmsR35GroupCurrent& b);
    friend bool operator!=(const Vtl15CmsR35GroupCurrent& a, const Vtl15CmsR35GroupCurrent& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR35ValueRange m_range;
    Vtl15CmsR35ValueRange m_secondRange;
};

} // namespace Vtl15
