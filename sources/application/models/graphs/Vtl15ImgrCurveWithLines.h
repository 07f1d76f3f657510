#pragma once

#include "Vtl15CmgrCurveLine.h"
#include "Vtl15ImgrCurve.h"

#include <QtCore/QList>

namespace Vtl15 {

// Base of the curves whose points are joined by lines of a chosen kind, line i joining point i
// and point i + 1. Values like every curve; GUI thread only.
class Vtl15ImgrCurveWithLines : public Vtl15ImgrCurve
{
public:
    ~Vtl15ImgrCurveWithLines() override = default;

    int lineCount() const { return m_lines.size(); }
    // The line at index; for an index out of range a shared Manhattan line.
    const Vtl15CmgrCurveLine& lineAt(int index) const;
    // The line at index for changing; for an index out of range this curve's own spare line, set
    // back to Manhattan on every such call: a write to it reaches neither the lines nor any other
    // curve.
    Vtl15CmgrCurveLine& line(int index);
    void appendLine(const Vtl15CmgrCurveLine& line);
    // Inserts before the line at index a copy of it; an index out of range changes nothing.
    void duplicateLine(int index);
    // An index out of range changes nothing.
    void removeLine(int index);

protected:
    Vtl15ImgrCurveWithLines() = default;
    Vtl15ImgrCurveWithLines(const Vtl15ImgrCurveWithLines&) = default;
    Vtl15ImgrCurveWithLines& operator=(const Vtl15ImgrCurveWithLines&) = default;

private:
    QList<Vtl15CmgrCurveLine> m_lines;
    Vtl15CmgrCurveLine m_spareLine{Vtl15CmgrCurveLine::LineType_Manhattan};
};

} // namespace Vtl15
