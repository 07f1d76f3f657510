/*
 * Picks the periods around an instant for inrush recordings by running the base class's
 * collectPositions backwards and then forwards, with checkRecord always passing so that a walk
 * that ends early keeps what it found.
 */
#include "Vtl15CestInrushEventsOscillogramsReader.h"

#include <limits>

namespace Vtl15 {

namespace {

constexpr quint64 kOneMsNs = 1000000;

} // namespace

Vtl15CestInrushEventsOscillogramsReader::Vtl15CestInrushEventsOscillogramsReader(
    const Vtl15IeaArchiver& archive, const WaveformLayout& layout,
    const QVector<Vtl15CmgValueType>& waveformValueTypes,
    const QVector<Vtl15CmgValueType>& rmsValueTypes)
    : Vtl15CestOscillogramsReaderW2(archive, layout, waveformValueTypes, rmsValueTypes, true)
{
}

QVector<Vtl15CestWaveformReader::Position>
Vtl15CestInrushEventsOscillogramsReader::positions(const Vtl15CmgValueType& valueType,
                                                   Vtl15CmtDateTime t)
{
    QVector<Position> list;
    if (!index() || !hasOscillograms(valueType))
        return list;
    if (layout().scale != 0 && !isWaveformValueType(valueType)) {
        const quint64 ns = t.nanoseconds();
        const quint64 limit = std::numeric_limits<quint64>::max();
        // Stops at the largest value; a wrapped sum would locate a very early time.
        t = Vtl15CmtDateTime(ns > limit - kOneMsNs ? limit : ns + kOneMsNs);
    }
    const Position at = locate(t);
    if (!at.isValid())
        return list;
    // Both walks start at the located period; the second finds it in the list and does not count
    // it. With 2 before and 3 after, period 5 gives 4, 5 and then 6, 7, 8.
    if (collectPositions(list, at.record, at.period, layout().periodsBefore, -1) != Status_Ok
        || collectPositions(list, at.record, at.period, layout().periodsAfter, +1) != Status_Ok)
        return QVector<Position>();
    return list;
}

Status Vtl15CestInrushEventsOscillogramsReader::checkRecord(quint64, int) const
{
    // An inrush recording may end inside the window asked for: what exists is shown.
    return Status_Ok;
}

} // namespace Vtl15
