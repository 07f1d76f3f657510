#include "Vtl15CestDotLinesReaderTable.h"

#include <QtCore/QDebug>

#include <utility>

namespace Vtl15 {

Vtl15CestDotLinesReaderTable::Vtl15CestDotLinesReaderTable(QVector<Line> lines)
    : m_lines(std::move(lines))
{
}

bool Vtl15CestDotLinesReaderTable::isLine(int line) const
{
    if (line >= 0 && line < m_lines.size())
        return true;
    qWarning() << "Invalid line index" << line;
    return false;
}

QVector<Vtl15CmtDateTime>
Vtl15CestDotLinesReaderTable::dots(int line, const Vtl15CmtDateTimeRange& range, quint32 pixelCount)
{
    if (!isLine(line) || !m_lines[line].reader)
        return {};
    return m_lines[line].reader->dots(range, pixelCount);
}

QVector<Vtl15CmgValueMacroType> Vtl15CestDotLinesReaderTable::lineValueTypes(int line) const
{
    if (!isLine(line))
        return {};
    return {m_lines[line].valueType};
}

int Vtl15CestDotLinesReaderTable::lineCount() const
{
    return m_lines.size();
}

} // namespace Vtl15
