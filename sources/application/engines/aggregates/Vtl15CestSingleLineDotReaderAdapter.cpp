/*
 * Flattens a table of dot lines into a single line: the table is asked for each of its lines in
 * turn and the answers are joined, so dots and labels follow the same line order.
 */
#include "Vtl15CestSingleLineDotReaderAdapter.h"

#include <utility>

namespace Vtl15 {

Vtl15CestSingleLineDotReaderAdapter::Vtl15CestSingleLineDotReaderAdapter(QVector<Line> lines)
    : m_table(std::move(lines))
{
}

QVector<Vtl15CmtDateTime>
Vtl15CestSingleLineDotReaderAdapter::dots(int, const Vtl15CmtDateTimeRange& range,
                                          quint32 pixelCount)
{
    QVector<Vtl15CmtDateTime> result;
    // Each line gets the full pixelCount, so the result can grow with the number of lines.
    for (int i = 0; i < m_table.lineCount(); ++i)
        result += m_table.dots(i, range, pixelCount);
    return result;
}

QVector<Vtl15CmgValueMacroType> Vtl15CestSingleLineDotReaderAdapter::lineValueTypes(int) const
{
    QVector<Vtl15CmgValueMacroType> result;
    for (const Line& line : m_table.lines())
        result.append(line.valueType);
    return result;
}

int Vtl15CestSingleLineDotReaderAdapter::lineCount() const
{
    return m_table.lineCount() > 0 ? 1 : 0;
}

} // namespace Vtl15
