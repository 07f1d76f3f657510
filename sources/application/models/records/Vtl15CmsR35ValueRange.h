#pragma once

#include "Vtl15ImsR35.h"
#include "Vtl15NumericUtilities.h"

class QDebug;

namespace Vtl15 {

// A range of a measured quantity: the lower and the upper limit of its event thresholds. Both are
// the no-value NaN until set.
class Vtl15CmsR35ValueRange : public Vtl15ImsR35
{
public:
    Vtl15CmsR35ValueRange() = default;
    Vtl15CmsR35ValueRange(float minimum, float maximum);
    Vtl15CmsR35ValueRange(const Vtl15CmsR35ValueRange&) = default;
    Vtl15CmsR35ValueRange& operator=(const Vtl15CmsR35ValueRange&) = default;
    ~Vtl15CmsR35ValueRange() override;

    float minimum() const { return m_minimum; }
    void setMinimum(float value) { m_minimum = value; }
    float maximum() const { return m_maximum; }
    void setMaximum(float value) { m_maximum = value; }

    // Field by field; two NaNs are equal.
    friend bool operator==(const Vtl15CmsR35ValueRange& a, const Vtl15CmsR35ValueRange& b);
    friend bool operator!=(const Vtl15CmsR35ValueRange& a, const Vtl15CmsR35ValueRange& b)
    {
        return !(a == b);
    }

private:
    float m_minimum = invalidFloat();
    float m_maximum = invalidFloat();
};

// The values separated by "/".
QDebug operator<<(QDebug debug, const Vtl15CmsR35ValueRange& record);

} // namespace Vtl15
