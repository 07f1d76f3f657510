#pragma once

#include "Vtl15CestDotLinesReaderTable.h"

namespace Vtl15 {

// Presents several dot lines as one: its dots are those of every line, one line after the other,
// its labels those of every line (a band showing all event kinds on one line).
class Vtl15CestSingleLineDotReaderAdapter final : public Vtl15IestDotLinesReader
{
public:
    explicit Vtl15CestSingleLineDotReaderAdapter(QVector<Line> lines);

    using Vtl15IestDotLinesReader::dots;
    // The line index is not used. Neither sorted nor de-duplicated.
    QVector<Vtl15CmtDateTime> dots(int line, const Vtl15CmtDateTimeRange& range,
                                   quint32 pixelCount) override;
    QVector<Vtl15CmgValueMacroType> lineValueTypes(int line) const override;
    // 1, or 0 without lines.
    int lineCount() const override;

private:
    Vtl15CestDotLinesReaderTable m_table;
};

} // namespace Vtl15
