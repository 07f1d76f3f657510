#pragma once

namespace Vtl15 {

// How a curve point is joined to the next one: a step along the axes or a straight line.
class Vtl15CmgrCurveLine
{
public:
    // The connection kinds as curve files store them ("Manhattan", "Line").
    enum LineType {
        LineType_Manhattan = 0,
        LineType_Line = 1,
    };

    Vtl15CmgrCurveLine() = default;
    explicit Vtl15CmgrCurveLine(int type);
    Vtl15CmgrCurveLine(const Vtl15CmgrCurveLine&) = default;
    Vtl15CmgrCurveLine& operator=(const Vtl15CmgrCurveLine&) = default;
    virtual ~Vtl15CmgrCurveLine() = default;

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }

    bool operator==(const Vtl15CmgrCurveLine& other) const { return m_type == other.m_type; }
    bool operator!=(const Vtl15CmgrCurveLine& other) const { return m_type != other.m_type; }

private:
    int m_type = LineType_Manhattan;
};

} // namespace Vtl15
