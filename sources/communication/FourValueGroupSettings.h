/*
 * Builds on the pair record, which keeps the flags and the first two values, and adds two more.
 * Its frame therefore begins with the same 10 bytes as a pair frame holding the same flags and
 * values.
 */
#pragma once

#include "PairGroupSettings.h"

namespace OqtCommunication {

// A group record with four values whose meaning the settings side decides.
class FourValueGroupSettings : public PairGroupSettings
{
public:
    FourValueGroupSettings() = default;
    FourValueGroupSettings(const ParameterFlags& flags, float first, float second, float third,
                           float fourth)
        : PairGroupSettings(flags, first, second)
        , m_third(third)
        , m_fourth(fourth)
    {
    }

    float third() const { return m_third; }
    void setThird(float value) { m_third = value; }
    float fourth() const { return m_fourth; }
    void setFourth(float value) { m_fourth = value; }

    // Both parts must match. Called through references to the pair base, == would pick the base
    // operator and ignore the third and fourth value.
    friend bool operator==(const FourValueGroupSettings& a, const FourValueGroupSettings& b)
    {
        return static_cast<const PairGroupSettings&>(a) == static_cast<const PairGroupSettings&>(b)
            && a.m_third == b.m_third && a.m_fourth == b.m_fourth;
    }
    friend bool operator!=(const FourValueGroupSettings& a, const FourValueGroupSettings& b)
    {
        return !(a == b);
    }

private:
    float m_third = 0.0f;
    float m_fourth = 0.0f;
};

} // namespace OqtCommunication
