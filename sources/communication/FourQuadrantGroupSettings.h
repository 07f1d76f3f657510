/*
 * Adds the third and fourth ranges to a base that already holds the flags and the first two. The
 * frame lists all eight values as minimum, maximum pairs, and this differs from the constructor's
 * order, so the two must not be mixed up.
 */
#pragma once

#include "MinMaxExtendedGroupSettings.h"

namespace OqtCommunication {

// A group record with one value range per power quadrant (four ranges).
class FourQuadrantGroupSettings : public MinMaxExtendedGroupSettings
{
public:
    FourQuadrantGroupSettings() = default;
    // The first range is passed maximum first, the other three minimum first. For the ranges 1 to
    // 2 and 3 to 4 the call starts with flags, 2, 1, 3, 4; the compiler accepts swapped floats
    // silently.
    FourQuadrantGroupSettings(const ParameterFlags& flags, float maximum, float minimum,
                              float minimum2, float maximum2, float minimum3, float maximum3,
                              float minimum4, float maximum4)
        : MinMaxExtendedGroupSettings(flags, maximum, minimum, minimum2, maximum2)
        , m_minimum3(minimum3)
        , m_maximum3(maximum3)
        , m_minimum4(minimum4)
        , m_maximum4(maximum4)
    {
    }

    float minimum3() const { return m_minimum3; }
    void setMinimum3(float value) { m_minimum3 = value; }
    float maximum3() const { return m_maximum3; }
    void setMaximum3(float value) { m_maximum3 = value; }
    float minimum4() const { return m_minimum4; }
    void setMinimum4(float value) { m_minimum4 = value; }
    float maximum4() const { return m_maximum4; }
    void setMaximum4(float value) { m_maximum4 = value; }

    // The base comparison covers flags and ranges one and two; a new field here must be added to
    // this list or differences in it go unnoticed.
    friend bool operator==(const FourQuadrantGroupSettings& a, const FourQuadrantGroupSettings& b)
    {
        return static_cast<const MinMaxExtendedGroupSettings&>(a)
            == static_cast<const MinMaxExtendedGroupSettings&>(b)
            && a.m_minimum3 == b.m_minimum3 && a.m_maximum3 == b.m_maximum3
            && a.m_minimum4 == b.m_minimum4 && a.m_maximum4 == b.m_maximum4;
    }
    friend bool operator!=(const FourQuadrantGroupSettings& a, const FourQuadrantGroupSettings& b)
    {
        return !(a == b);
    }

private:
    float m_minimum3 = 0.0f;
    float m_maximum3 = 0.0f;
    float m_minimum4 = 0.0f;
    float m_maximum4 = 0.0f;
};

} // namespace OqtCommunication
