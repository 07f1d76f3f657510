#pragma once

#include "MinMaxGroupSettings.h"

namespace OqtCommunication {

// A group record with two value ranges.
class MinMaxExtendedGroupSettings : public MinMaxGroupSettings
{
public:
    MinMaxExtendedGroupSettings() = default;
    MinMaxExtendedGroupSettings(const ParameterFlags& flags, float maximum, float minimum,
                                float minimum2, float maximum2)
        : MinMaxGroupSettings(flags, maximum, minimum)
        , m_minimum2(minimum2)
        , m_maximum2(maximum2)
    {
    }
    // Widens a maximum-only record: same flags and maximum, every other value 0.
    explicit MinMaxExtendedGroupSettings(const MaxGroupSettings& maxOnly)
        : MinMaxGroupSettings(maxOnly)
    {
    }

    float minimum2() const { return m_minimum2; }
    void setMinimum2(float value) { m_minimum2 = value; }
    float maximum2() const { return m_maximum2; }
    void setMaximum2(float value) { m_maximum2 = value; }

    friend bool operator==(const MinMaxExtendedGroupSettings& a,
                           const MinMaxExtendedGroupSettings& b)
    {
        return static_cast<const MinMaxGroupSettings&>(a)
            == static_cast<const MinMaxGroupSettings&>(b)
            && a.m_minimum2 == b.m_minimum2 && a.m_maximum2 == b.m_maximum2;
    }
    friend bool operator!=(const MinMaxExtendedGroupSettings& a,
                           const MinMaxExtendedGroupSettings& b)
    {
        return !(a == b);
    }

private:
    float m_minimum2 = 0.0f;
    float m_maximum2 = 0.0f;
};

} // namespace OqtCommunication
