#pragma once

#include "GroupSettings.h"

namespace OqtCommunication {

// The group record that the newest frame revision adds at its end: two values, not bound to any
// setting yet.
class ExtensionGroupSettings : public GroupSettings
{
public:
    ExtensionGroupSettings() = default;
    ExtensionGroupSettings(const ParameterFlags& flags, float first, float second)
        : GroupSettings(flags)
        , m_first(first)
        , m_second(second)
    {
    }

    float first() const { return m_first; }
    void setFirst(float value) { m_first = value; }
    float second() const { return m_second; }
    void setSecond(float value) { m_second = value; }

    friend bool operator==(const ExtensionGroupSettings& a, const ExtensionGroupSettings& b)
    {
        return static_cast<const GroupSettings&>(a) == static_cast<const GroupSettings&>(b)
            && a.m_first == b.m_first && a.m_second == b.m_second;
    }
    friend bool operator!=(const ExtensionGroupSettings& a, const ExtensionGroupSettings& b)
    {
        return !(a == b);
    }

private:
    float m_first = 0.0f;
    float m_second = 0.0f;
};

} // namespace OqtCommunication
