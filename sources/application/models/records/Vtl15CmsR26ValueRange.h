#pragma once

#include "Vtl15Ims.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// A lower and an upper limit of a quantity recorded by an R26 analyzer; 0.0 and 100.0 when new.
class Vtl15CmsR26ValueRange : public Vtl15Ims
{
public:
    static constexpr float kDefaultMinimum = 0.0f;
    static constexpr float kDefaultMaximum = 100.0f;

    Vtl15CmsR26ValueRange() = default;
    Vtl15CmsR26ValueRange(float minimum, float maximum);
    Vtl15CmsR26ValueRange(const Vtl15CmsR26ValueRange&) = default;
    Vtl15CmsR26ValueRange& operator=(const Vtl15CmsR26ValueRange&) = default;
    ~Vtl15CmsR26ValueRange() override;

    float minimum() const { return m_minimum; }
    void setMinimum(float minimum) { m_minimum = minimum; }
    float maximum() const { return m_maximum; }
    void setMaximum(float maximum) { m_maximum = maximum; }

    // Floats compare as floats: a NaN limit makes two ranges unequal.
    friend bool operator==(const Vtl15CmsR26ValueRange& a, const Vtl15CmsR26ValueRange& b)
    {
        return a.m_minimum == b.m_minimum && a.m_maximum == b.m_maximum;
    }
    friend bool operator!=(const Vtl15CmsR26ValueRange& a, const Vtl15CmsR26ValueRange& b)
    {
        return !(a == b);
    }

private:
    float m_minimum = kDefaultMinimum;
    float m_maximum = kDefaultMaximum;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26ValueRange)
