/*
 * Holds the flags in the base and two independent minimum and maximum pairs here. Values are
 * stored as given, so nothing keeps a minimum below its maximum. The frame carries the pairs in
 * the order of the constructor arguments.
 */
#pragma once

#include "GroupSettings.h"

namespace OqtCommunication {

// The group record of the current: two value ranges.
class CurrentGroupSettings : public GroupSettings
{
public:
    CurrentGroupSettings() = default;
    // All four values are floats, so the compiler cannot notice swapped arguments; the order is
    // minimum before maximum in both pairs.
    CurrentGroupSettings(const ParameterFlags& flags, float minimum1, float maximum1,
                         float minimum2, float maximum2)
        : GroupSettings(flags)
        , m_minimum1(minimum1)
        , m_maximum1(maximum1)
        , m_minimum2(minimum2)
        , m_maximum2(maximum2)
    {
    }

    float minimum1() const { return m_minimum1; }
    void setMinimum1(float value) { m_minimum1 = value; }
    float maximum1() const { return m_maximum1; }
    void setMaximum1(float value) { m_maximum1 = value; }
    float minimum2() const { return m_minimum2; }
    void setMinimum2(float value) { m_minimum2 = value; }
    float maximum2() const { return m_maximum2; }
    void setMaximum2(float value) { m_maximum2 = value; }

    // Flags are compared first through the base, then the limits exactly, without tolerance; a NaN
    // limit makes two records unequal.
    friend bool operator==(const CurrentGroupSettings& a, const CurrentGroupSettings& b)
    {
        return static_cast<const GroupSettings&>(a) == static_cast<const GroupSettings&>(b)
            && a.m_minimum1 == b.m_minimum1 && a.m_maximum1 == b.m_maximum1
            && a.m_minimum2 == b.m_minimum2 && a.m_maximum2 == b.m_maximum2;
    }
    friend bool operator!=(const CurrentGroupSettings& a, const CurrentGroupSettings& b)
    {
        return !(a == b);
    }

private:
    float m_minimum1 = 0.0f;
    float m_maximum1 = 0.0f;
    float m_minimum2 = 0.0f;
    float m_maximum2 = 0.0f;
};

} // namespace OqtCommunication
