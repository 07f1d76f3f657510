#pragma once

#include "GroupSettings.h"

#include <cstdint>

namespace OqtCommunication {

// The group record of rapid voltage changes: a signed and an unsigned 16-bit value.
class RvcGroupSettings : public GroupSettings
{
public:
    RvcGroupSettings() = default;
    RvcGroupSettings(const ParameterFlags& flags, std::int16_t first, std::uint16_t second)
        : GroupSettings(flags)
        , m_first(first)
        , m_second(second)
    {
    }

    std::int16_t first() const { return m_first; }
    void setFirst(std::int16_t value) { m_first = value; }
    std::uint16_t second() const { return m_second; }
    void setSecond(std::uint16_t value) { m_second = value; }

    friend bool operator==(const RvcGroupSettings& a, const RvcGroupSettings& b)
    {
        return static_cast<const GroupSettings&>(a) == static_cast<const GroupSettings&>(b)
            && a.m_first == b.m_first && a.m_second == b.m_second;
    }
    friend bool operator!=(const RvcGroupSettings& a, const RvcGroupSettings& b)
    {
        return !(a == b);
    }

private:
    std::int16_t m_first = 0;
    std::uint16_t m_second = 0;
};

} // namespace OqtCommunication
