#pragma once

#include "MaxGroupSettings.h"

#include <cstdint>

namespace OqtCommunication {

// The group record of the waveshape variation: a maximum and a 16-bit code (kept in 32 bits in
// memory; a frame carries its low 16 bits).
class WaveshapeGroupSettings : public MaxGroupSettings
{
public:
    WaveshapeGroupSettings() = default;
    WaveshapeGroupSettings(const ParameterFlags& flags, float maximum, std::uint32_t code)
        : MaxGroupSettings(flags, maximum)
        , m_code(code)
    {
    }

    std::uint32_t code() const { return m_code; }
    void setCode(std::uint32_t value) { m_code = value; }

    friend bool operator==(const WaveshapeGroupSettings& a, const WaveshapeGroupSettings& b)
    {
        return static_cast<const MaxGroupSettings&>(a) == static_cast<const MaxGroupSettings&>(b)
            && a.m_code == b.m_code;
    }
    friend bool operator!=(const WaveshapeGroupSettings& a, const WaveshapeGroupSettings& b)
    {
        return !(a == b);
    }

private:
    std::uint32_t m_code = 0;
};

} // namespace OqtCommunication
