#pragma once

#include "MaxGroupSettings.h"

namespace OqtCommunication {

// The group record of the total demand distortion: a maximum and a minimum threshold.
class TddGroupSettings : public MaxGroupSettings
{
public:
    TddGroupSettings() = default;
    TddGroupSettings(const ParameterFlags& flags, float maximum, float minimum)
        : MaxGroupSettings(flags, maximum)
        , m_minimum(minimum)
    {
    }

    float minimum() const { return m_minimum; }
    void setMinimum(float value) { m_minimum = value; }

    friend bool operator==(const TddGroupSettings& a, const TddGroupSettings& b)
    {
        return static_cast<const MaxGroupSettings&>(a) == static_cast<const MaxGroupSettings&>(b)
            && a.m_minimum == b.m_minimum;
    }
    friend bool operator!=(const TddGroupSettings& a, const TddGroupSettings& b)
    {
        return !(a == b);
    }

private:
    float m_minimum = 0.0f;
};

} // namespace OqtCommunication
