#pragma once

#include "ParameterFlags.h"

namespace OqtCommunication {

// The settings record of a measurement group that carries only its parameter flags; the base of
// every group record of a recording configuration.
class GroupSettings
{
public:
    GroupSettings() = default;
    explicit GroupSettings(const ParameterFlags& flags)
        : m_flags(flags)
    {
    }

    const ParameterFlags& flags() const { return m_flags; }
    void setFlags(const ParameterFlags& flags) { m_flags = flags; }

    friend bool operator==(const GroupSettings& a, const GroupSettings& b)
    {
        return a.m_flags == b.m_flags;
    }
    friend bool operator!=(const GroupSettings& a, const GroupSettings& b) { return !(a == b); }

private:
    ParameterFlags m_flags;
};

} // namespace OqtCommunication
