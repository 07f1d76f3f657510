#pragma once

#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15NumericUtilities.h"

namespace Vtl15 {

// The rapid-voltage-change group: two thresholds. Unlike the other groups it compares them with
// plain float equality, so an unset (NaN) threshold is unequal to everything.
class Vtl15CmsR35GroupRVC : public Vtl15CmsR35GroupBase
{
public:
    Vtl15CmsR35GroupRVC();
    Vtl15CmsR35GroupRVC(const Vtl15CmsR35GroupRVC&) = default;
    Vtl15CmsR35GroupRVC& operator=(const Vtl15CmsR35GroupRVC&) = default;
    ~Vtl15CmsR35GroupRVC() override;

    std::unique_ptr<Vtl15CmsR35GroupBase> clone() const override;

    float firstValue() const { return m_firstValue; }
    void setFirstValue(float value) { m_firstValue = value; }
    float secondValue() const { return m_secondValue; }
    void setSecondValue(float value) { m_secondValue = value; }

    // The parameter configurations and both thresholds by plain float equality.
    friend bool operator==(const Vtl15CmsR35GroupRVC& a, const Vtl15CmsR35GroupRVC& b);
    friend bool operator!=(const Vtl15CmsR35GroupRVC& a, const Vtl15CmsR35GroupRVC& b)
    {
        return !(a == b);
    }

private:
    float m_firstValue = invalidFloat();
    float m_secondValue = invalidFloat();
};

} // namespace Vtl15
