/*
 * Adds a single float limit to the flags of the base; the limit is stored unchecked and follows
 * the flags word in the frame.
 */
#pragma once

#include "GroupSettings.h"

namespace OqtCommunication {

// A group record with one upper threshold.
class MaxGroupSettings : public GroupSettings
{
public:
    MaxGroupSettings() = default;
    // The maximum is 0.
    explicit MaxGroupSettings(const ParameterFlags& flags)
        : GroupSettings(flags)
    {
    }
    // Sets flags and limit together, whereas the shorter constructors leave the limit at its
    // initializer.
    MaxGroupSettings(const ParameterFlags& flags, float maximum)
        : GroupSettings(flags)
        , m_maximum(maximum)
    {
    }

    float maximum() const { return m_maximum; }
    void setMaximum(float value) { m_maximum = value; }

    // Compares the flags through the base and the limit exactly, so a NaN limit never matches.
    friend bool operator==(const MaxGroupSettings& a, const MaxGroupSettings& b)
    {
        return static_cast<const GroupSettings&>(a) == static_cast<const GroupSettings&>(b)
            && a.m_maximum == b.m_maximum;
    }
    friend bool operator!=(const MaxGroupSettings& a, const MaxGroupSettings& b)
    {
        return !(a == b);
    }

private:
    float m_maximum = 0.0f;
};

} // namespace OqtCommunication
