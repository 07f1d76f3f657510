#pragma once

#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15NumericUtilities.h"

namespace Vtl15 {

// A group whose events have an upper limit only: one maximum. Also the base of the groups that add
// a value to a maximum (waveshape time, TDD).
class Vtl15CmsR35GroupMax : public Vtl15CmsR35GroupBase
{
public:
    Vtl15CmsR35GroupMax();
    Vtl15CmsR35GroupMax(const Vtl15CmsR35GroupMax&) = default;
    Vtl15CmsR35GroupMax& operator=(const Vtl15CmsR35GroupMax&) = default;
    ~Vtl15CmsR35GroupMax() override;

    std::unique_ptr<Vtl15CmsR35GroupBase> clone() const override;

    float value() const { return m_value; }
    void setValue(float value) { m_value = value; }

    // The parameter configurations and the maximum; two NaN maxima are equal.
    friend bool operator==(const Vtl15CmsR35GroupMax& a, const Vtl15CmsR35GroupMax& b);
    friend bool operator!=(const Vtl15CmsR35GroupMax& a, const Vtl15CmsR35GroupMax& b)
    {
        return !(a == b);
    }

protected:
    // For derived kinds: the kind to store.
    explicit Vtl15CmsR35GroupMax(int type);

private:
    float m_value = invalidFloat();
};

} // namespace Vtl15
