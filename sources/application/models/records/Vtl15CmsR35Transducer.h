#pragma once

#include "Vtl15ImsR35.h"
#include "Vtl15NumericUtilities.h"

class QDebug;

namespace Vtl15 {

// A voltage or current transducer of one wire: its primary and secondary rating. Both are the
// no-value NaN until set.
class Vtl15CmsR35Transducer : public Vtl15ImsR35
{
public:
    Vtl15CmsR35Transducer() = default;
    Vtl15CmsR35Transducer(float primary, float secondary);
    Vtl15CmsR35Transducer(const Vtl15CmsR35Transducer&) = default;
    Vtl15CmsR35Transducer& operator=(const Vtl15CmsR35Transducer&) = default;
    ~Vtl15CmsR35Transducer() override;

    float primary() const { return m_primary; }
    void setPrimary(float value) { m_primary = value; }
    float secondary() const { return m_secondary; }
    void setSecondary(float value) { m_secondary = value; }

    // Field by field; two NaNs are equal.
    friend bool operator==(const Vtl15CmsR35Transducer& a, const Vtl15CmsR35Transducer& b);
    friend bool operator!=(const Vtl15CmsR35Transducer& a, const Vtl15CmsR35Transducer& b)
    {
        return !(a == b);
    }

private:
    float m_primary = invalidFloat();
    float m_secondary = invalidFloat();
};

// The values separated by "/".
QDebug operator<<(QDebug debug, const Vtl15CmsR35Transducer& record);

} // namespace Vtl15
