#pragma once

#include "Vtl15IestDotLinesReader.h"

namespace Vtl15 {

// Dot lines as a table: line i is the i-th line given, with its own label and dot reader.
class Vtl15CestDotLinesReaderTable final : public Vtl15IestDotLinesReader
{
public:
    explicit Vtl15CestDotLinesReaderTable(QVector<Line> lines);

    using Vtl15IestDotLinesReader::dots;
    QVector<Vtl15CmtDateTime> dots(int line, const Vtl15CmtDateTimeRange& range,
                                   quint32 pixelCount) override;
    // A vector holding the line's label.
    QVector<Vtl15CmgValueMacroType> lineValueTypes(int line) const override;
    int lineCount() const override;

    const QVector<Line>& lines() const { return m_lines; }

private:
    bool isLine(int line) const;

    QVector<Line> m_lines;
};

} // namespace Vtl15
