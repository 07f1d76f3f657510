/*
 * Holds the transient settings as plain numbers on top of the base group. The setters work
 * independently of each other, and the fields take part in copying and in equality.
 */
#pragma once

#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// The transients group: sampling-frequency and detection-method codes, the detection threshold and
// the recorded periods before and after a transient.
class Vtl15CmsR35GroupTransients : public Vtl15CmsR35GroupBase
{
public:
    Vtl15CmsR35GroupTransients();
    // Copying member by member is enough because the added fields are plain numbers; clone() uses
    // it.
    Vtl15CmsR35GroupTransients(const Vtl15CmsR35GroupTransients&) = default;
    Vtl15CmsR35GroupTransients& operator=(const Vtl15CmsR35GroupTransients&) = default;
    ~Vtl15CmsR35GroupTransients() override;

    std::unique_ptr<Vtl15CmsR35GroupBase> clone() const override;

    int samplingFrequency() const { return m_samplingFrequency; }
    // Stores the number as given, without a range check, as the other setters here do.
    void setSamplingFrequency(int value) { m_samplingFrequency = value; }
    quint8 detectionMethod() const { return m_detectionMethod; }
    void setDetectionMethod(quint8 value) { m_detectionMethod = value; }
    float threshold() const { return m_threshold; }
    void setThreshold(float value) { m_threshold = value; }
    quint32 periodBefore() const { return m_periodBefore; }
    void setPeriodBefore(quint32 value) { m_periodBefore = value; }
    quint32 periodAfter() const { return m_periodAfter; }
    void setPeriodAfter(quint32 value) { m_periodAfter = value; }

    // The parameter configurations and the fields; NaN floats compare equal.
    friend bool operator==(const Vtl15CmsR35GroupTransients& a,
                           const Vtl15CmsR35GroupTransients& b);
    friend bool operator!=(const Vtl15CmsR35GroupTransients& a, const Vtl15CmsR35GroupTransients& b)
    {
        return !(a == b);
    }

private:
    // Zero is the starting value of the integer fields, so a field never set looks the same as one
    // set to 0.
    int m_samplingFrequency = 0;
    quint8 m_detectionMethod = 0;
    // A float can hold an invalid marker, so an unset threshold stays distinct from 0.
    float m_threshold = invalidFloat();
    quint32 m_periodBefore = 0;
    quint32 m_periodAfter = 0;
};

} // namespace Vtl15
