#pragma once

#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15CmsR35ValueRange.h"

namespace Vtl15 {

// A group whose events have a lower and an upper limit: one value range.
class Vtl15CmsR35GroupMinMax : public Vtl15CmsR35GroupBase
{
public:
    Vtl15CmsR35GroupMinMax();
    Vtl15CmsR35GroupMinMax(const Vtl15CmsR35GroupMinMax&) = default;
    Vtl15CmsR35GroupMinMax& operator=(const Vtl15CmsR35GroupMinMax&) = default;
    ~Vtl15CmsR35GroupMinMax() override;

    std::unique_ptr<Vtl15CmsR35GroupBase> clone() const override;

    const Vtl15CmsR35ValueRange& range() const { return m_range; }
    void setRange(const Vtl15CmsR35ValueRange& value) { m_range = value; }

    // The parameter configurations and the fields; NaN floats compare equal.
    friend bool operator==(const Vtl15CmsR35GroupMinMax& a, const Vtl15CmsR35GroupMinMax& b);
    friend bool operator!=(const Vtl15CmsR35GroupMinMax& a, const Vtl15CmsR35GroupMinMax& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR35ValueRange m_range;
};

} // namespace Vtl15
