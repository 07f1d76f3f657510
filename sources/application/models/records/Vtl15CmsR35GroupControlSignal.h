#pragma once

#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// A control-signal (mains signalling) group: the signal frequency, the event threshold and the
// registration time.
class Vtl15CmsR35GroupControlSignal : public Vtl15CmsR35GroupBase
{
public:
    Vtl15CmsR35GroupControlSignal();
    Vtl15CmsR35GroupControlSignal(const Vtl15CmsR35GroupControlSignal&) = default;
    Vtl15CmsR35GroupControlSignal& operator=(const Vtl15CmsR35GroupControlSignal&) = default;
    ~Vtl15CmsR35GroupControlSignal() override;

    std::unique_ptr<Vtl15CmsR35GroupBase> clone() const override;

    float frequency() const { return m_frequency; }
    void setFrequency(float value) { m_frequency = value; }
    float threshold() const { return m_threshold; }
    void setThreshold(float value) { m_threshold = value; }
    quint16 registrationTime() const { return m_registrationTime; }
    void setRegistrationTime(quint16 value) { m_registrationTime = value; }

    // The parameter configurations and the fields; NaN floats compare equal.
    friend bool operator==(const Vtl15CmsR35GroupControlSignal& a,
                           const Vtl15CmsR35GroupControlSignal& b);
    friend bool operator!=(const Vtl15CmsR35GroupControlSignal& a,
                           const Vtl15CmsR35GroupControlSignal& b)
    {
        return !(a == b);
    }

private:
    float m_frequency = invalidFloat();
    float m_threshold = invalidFloat();
    quint16 m_registrationTime = 0;
};

} // namespace Vtl15
