#pragma once

#include "MaxGroupSettings.h"

namespace OqtCommunication {

// A group record with a value range (minimum and maximum threshold).
class MinMaxGroupSettings : public MaxGroupSettings
{
public:
    MinMaxGroupSettings() = default;
    MinMaxGroupSettings(const ParameterFlags& flags, float maximum, float minimum)
        : MaxGroupSettings(flags, maximum)
        , m_minimum(minimum)
    {
    }
    // Widens a maximum-only record: same flags and maximum, minimum 0.
    explicit MinMaxGroupSettings(const MaxGroupSettings& maxOnly)
        : MaxGroupSettings(maxOnly)
    {
    }

    float minimum() const { return m_minimum; }
    void setMinimum(float value) { m_minimum = value; }

    friend bool operator==(const MinMaxGroupSettings& a, const MinMaxGroupSettings& b)
    {
        return static_cast<const MaxGroupSettings&>(a) == static_cast<const MaxGroupSettings&>(b)
            && a.m_minimum == b.m_minimum;
    }
    friend bool operator!=(const MinMaxGroupSettings& a, const MinMaxGroupSettings& b)
    {
        return !(a == b);
    }

private:
    float m_minimum = 0.0f;
};

} // namespace OqtCommunication
