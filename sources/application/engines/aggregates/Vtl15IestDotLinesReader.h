#pragma once

#include "Vtl15CmgValueMacroType.h"
#include "Vtl15IestDotReader.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

namespace Vtl15 {

// The lines of a history band: how many, which quantities label each, and the dots of a line
// for a range. Immutable after construction; lines may share dot readers, so one thread at a
// time.
class Vtl15IestDotLinesReader
{
public:
    // One band line: its label and the dot reader that feeds it.
    struct Line
    {
        Vtl15CmgValueMacroType valueType;
        QSharedPointer<Vtl15IestDotReader> reader;
    };

    virtual ~Vtl15IestDotLinesReader() = default;

    // Empty (and the warning "Invalid line index") for a line outside 0 .. lineCount() - 1.
    virtual QVector<Vtl15CmtDateTime> dots(int line, const Vtl15CmtDateTimeRange& range,
                                           quint32 pixelCount) = 0;
    virtual QVector<Vtl15CmgValueMacroType> lineValueTypes(int line) const = 0;
    virtual int lineCount() const = 0;

    // Every stored time stamp of the line in the range.
    QVector<Vtl15CmtDateTime> dots(int line, const Vtl15CmtDateTimeRange& range)
    {
        return dots(line, range, Vtl15IestDotReader::kAllPixels);
    }
};

} // namespace Vtl15
