#pragma once

#include "GroupSettings.h"

namespace OqtCommunication {

// The group record of the voltage: four threshold values (the settings side stores the three
// voltage thresholds and one further value of the voltage group).
class VoltageGroupSettings : public GroupSettings
{
public:
    VoltageGroupSettings() = default;
    VoltageGroupSettings(const ParameterFlags& flags, float value1, float value2, float value3,
                         float value4)
        : GroupSettings(flags)
        , m_value1(value1)
        , m_value2(value2)
        , m_value3(value3)
        , m_value4(value4)
    {
    }

    float value1() const { return m_value1; }
    void setValue1(float value) { m_value1 = value; }
    float value2() const { return m_value2; }
    void setValue2(float value) { m_value2 = value; }
    float value3() const { return m_value3; }
    void setValue3(float value) { m_value3 = value; }
    float value4() const { return m_value4; }
    void setValue4(float value) { m_value4 = value; }

    friend bool operator==(const VoltageGroupSettings& a, const VoltageGroupSettings& b)
    {
        return static_cast<const GroupSettings&>(a) == static_cast<const GroupSettings&>(b)
            && a.m_value1 == b.m_value1 && a.m_value2 == b.m_value2 && a.m_value3 == b.m_value3
            && a.m_value4 == b.m_value4;
    }
    friend bool operator!=(const VoltageGroupSettings& a, const VoltageGroupSettings& b)
    {
        return !(a == b);
    }

private:
    float m_value1 = 0.0f;
    float m_value2 = 0.0f;
    float m_value3 = 0.0f;
    float m_value4 = 0.0f;
};

} // namespace OqtCommunication
