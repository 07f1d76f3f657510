#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

class QDebug;

namespace Vtl15 {

// How an R35-family analyzer resynchronises its clock to GPS time: the threshold that triggers a
// resynchronisation and the resynchronisation factor (0 to 100).
class Vtl15CmsR35GpsConfiguration : public Vtl15ImsR35
{
public:
    Vtl15CmsR35GpsConfiguration() = default;
    Vtl15CmsR35GpsConfiguration(const Vtl15CmsR35GpsConfiguration&) = default;
    Vtl15CmsR35GpsConfiguration& operator=(const Vtl15CmsR35GpsConfiguration&) = default;
    ~Vtl15CmsR35GpsConfiguration() override;

    quint16 trigger() const { return m_trigger; }
    void setTrigger(quint16 trigger) { m_trigger = trigger; }
    float synchronisationFactor() const { return m_factor; }
    void setSynchronisationFactor(float factor) { m_factor = factor; }

    // Trigger and factor as floats compare: two NaN factors are unequal.
    friend bool operator==(const Vtl15CmsR35GpsConfiguration& a,
                           const Vtl15CmsR35GpsConfiguration& b)
    {
        return a.m_trigger == b.m_trigger && a.m_factor == b.m_factor;
    }
    friend bool operator!=(const Vtl15CmsR35GpsConfiguration& a,
                           const Vtl15CmsR35GpsConfiguration& b)
    {
        return !(a == b);
    }

private:
    quint16 m_trigger = 0;
    float m_factor = 0.0f;
};

QDebug operator<<(QDebug debug, const Vtl15CmsR35GpsConfiguration& record);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR35GpsConfiguration)
