/*
 * Gives the joining lines the same checked access and editing that the base class gives the
 * points. The two lists are separate: removing a point here or there leaves the lines alone, so
 * both must be edited to stay matched.
 */
#include "Vtl15ImgrCurveWithLines.h"

#include "CurveLists.h"

namespace Vtl15 {

const Vtl15CmgrCurveLine& Vtl15ImgrCurveWithLines::lineAt(int index) const
{
    static const Vtl15CmgrCurveLine manhattan(Vtl15CmgrCurveLine::LineType_Manhattan);
    return curveIndexValid(m_lines, index) ? m_lines.at(index) : manhattan;
}

Vtl15CmgrCurveLine& Vtl15ImgrCurveWithLines::line(int index)
{
    if (curveIndexValid(m_lines, index))
        return m_lines[index];
    // Undoes a type written through an earlier reference.
    m_spareLine.setType(Vtl15CmgrCurveLine::LineType_Manhattan);
    return m_spareLine;
}

void Vtl15ImgrCurveWithLines::appendLine(const Vtl15CmgrCurveLine& line)
{
    m_lines.append(line);
}

void Vtl15ImgrCurveWithLines::duplicateLine(int index)
{
    duplicateCurveItem(m_lines, index);
}

void Vtl15ImgrCurveWithLines::removeLine(int index)
{
    removeCurveItem(m_lines, index);
}

} // namespace Vtl15
