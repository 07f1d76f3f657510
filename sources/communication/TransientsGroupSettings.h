#pragma once

#include "GroupSettings.h"

#include <cstdint>

namespace OqtCommunication {

// The group record of the transients recording: sampling frequency, detection method, threshold
// and the recorded periods before and after a transient.
class TransientsGroupSettings : public GroupSettings
{
public:
    TransientsGroupSettings() = default;
    TransientsGroupSettings(const ParameterFlags& flags,
                            TransientSamplingFrequency samplingFrequency,
                            TransientMethod detectionMethod, float threshold,
                            std::int32_t periodBefore, std::int32_t periodAfter)
        : GroupSettings(flags)
        , m_samplingFrequency(samplingFrequency)
        , m_detectionMethod(detectionMethod)
        , m_threshold(threshold)
        , m_periodBefore(periodBefore)
        , m_periodAfter(periodAfter)
    {
    }

    TransientSamplingFrequency samplingFrequency() const { return m_samplingFrequency; }
    void setSamplingFrequency(TransientSamplingFrequency value) { m_samplingFrequency = value; }
    TransientMethod detectionMethod() const { return m_detectionMethod; }
    void setDetectionMethod(TransientMethod value) { m_detectionMethod = value; }
    float threshold() const { return m_threshold; }
    void setThreshold(float value) { m_threshold = value; }
    std::int32_t periodBefore() const { return m_periodBefore; }
    void setPeriodBefore(std::int32_t value) { m_periodBefore = value; }
    std::int32_t periodAfter() const { return m_periodAfter; }
    void setPeriodAfter(std::int32_t value) { m_periodAfter = value; }

    friend bool operator==(const TransientsGroupSettings& a, const TransientsGroupSettings& b)
    {
        return static_cast<const GroupSettings&>(a) == static_cast<const GroupSettings&>(b)
            && a.m_samplingFrequency == b.m_samplingFrequency
            && a.m_detectionMethod == b.m_detectionMethod && a.m_threshold == b.m_threshold
            && a.m_periodBefore == b.m_periodBefore && a.m_periodAfter == b.m_periodAfter;
    }
    friend bool operator!=(const TransientsGroupSettings& a, const TransientsGroupSettings& b)
    {
        return !(a == b);
    }

private:
    TransientSamplingFrequency m_samplingFrequency = TransientSamplingFrequency_Disabled;
    TransientMethod m_detectionMethod = TransientMethod_Threshold;
    float m_threshold = 0.0f;
    std::int32_t m_periodBefore = 0;
    std::int32_t m_periodAfter = 0;
};

} // namespace OqtCommunication
