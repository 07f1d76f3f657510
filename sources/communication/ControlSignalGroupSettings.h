/*
 * Extends the waveshape record by a level, which is held here while flags, maximum and code stay
 * in the base. The constructor takes the level last, but the frame carries it first.
 */
#pragma once

#include "WaveshapeGroupSettings.h"

namespace OqtCommunication {

// The group record of a mains control signal: a maximum, a 16-bit code and a level.
class ControlSignalGroupSettings : public WaveshapeGroupSettings
{
public:
    ControlSignalGroupSettings() = default;
    ControlSignalGroupSettings(const ParameterFlags& flags, float maximum, std::uint32_t code,
                               float level)
        : WaveshapeGroupSettings(flags, maximum, code)
        , m_level(level)
    {
    }

    float level() const { return m_level; }
    void setLevel(float value) { m_level = value; }

    // The casts select the base comparison; a plain a == b here would call this operator again
    // without end. A NaN level makes a record unequal to itself.
    friend bool operator==(const ControlSignalGroupSettings& a, const ControlSignalGroupSettings& b)
    {
        return static_cast<const WaveshapeGroupSettings&>(a)
            == static_cast<const WaveshapeGroupSettings&>(b)
            && a.m_level == b.m_level;
    }
    friend bool operator!=(const ControlSignalGroupSettings& a, const ControlSignalGroupSettings& b)
    {
        return !(a == b);
    }

private:
    float m_level = 0.0f;
};

} // namespace OqtCommunication
