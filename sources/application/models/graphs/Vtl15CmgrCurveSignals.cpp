#include "Vtl15CmgrCurveSignals.h"

#include "CurveLists.h"

namespace Vtl15 {

const Vtl15CmgrCurveLine& Vtl15CmgrCurveSignals::lineAt(int index) const
{
    static const Vtl15CmgrCurveLine manhattan(Vtl15CmgrCurveLine::LineType_Manhattan);
    return curveIndexValid(m_lines, index) ? m_lines.at(index) : manhattan;
}

Vtl15CmgrCurveLine& Vtl15CmgrCurveSignals::line(int index)
{
    static Vtl15CmgrCurveLine manhattan(Vtl15CmgrCurveLine::LineType_Manhattan);
    if (curveIndexValid(m_lines, index))
        return m_lines[index];
    manhattan.setType(Vtl15CmgrCurveLine::LineType_Manhattan);
    return manhattan;
}

void Vtl15CmgrCurveSignals::appendLine(const Vtl15CmgrCurveLine& line)
{
    m_lines.append(line);
}

void Vtl15CmgrCurveSignals::duplicateLine(int index)
{
    duplicateCurveItem(m_lines, index);
}

void Vtl15CmgrCurveSignals::removeLine(int index)
{
    removeCurveItem(m_lines, index);
}

} // namespace Vtl15
