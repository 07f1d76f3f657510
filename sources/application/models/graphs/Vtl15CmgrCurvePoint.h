#pragma once

namespace Vtl15 {

// One point of a voltage-tolerance curve, in diagram fractions (0 to 1 across each axis).
class Vtl15CmgrCurvePoint
{
public:
    Vtl15CmgrCurvePoint() = default;
    Vtl15CmgrCurvePoint(float x, float y);
    Vtl15CmgrCurvePoint(const Vtl15CmgrCurvePoint&) = default;
    Vtl15CmgrCurvePoint& operator=(const Vtl15CmgrCurvePoint&) = default;
    virtual ~Vtl15CmgrCurvePoint() = default;

    float x() const { return m_x; }
    void setX(float x) { m_x = x; }
    float y() const { return m_y; }
    void setY(float y) { m_y = y; }

    bool operator==(const Vtl15CmgrCurvePoint& other) const;
    bool operator!=(const Vtl15CmgrCurvePoint& other) const { return !(*this == other); }

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
};

} // namespace Vtl15
