/*
 * Finds which stored periods belong to an instant and turns their bytes into timed, scaled points.
 * positions locates the instant, works out how many periods to take on each side and lets
 * collectPositions walk the records. samples then takes that list, asks the descriptor reader
 * where the channel's run starts in each record, and decodes period by period. The list must be in
 * time order, because samples drops a point that is not later than the one before it. A failed
 * position or scale lookup there empties the whole result.
 */
#include "Vtl15CestOscillogramsReaderW2.h"

#include "Vtl15CestBirchDateTimeReader.h"
#include "Vtl15CestOscillogramsMetaDataReader.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Vtl15 {

namespace {

constexpr quint64 kOneMsNs = 1000000;
constexpr quint8 kOscillogramTypes[] = {0, 1, 35, 37, 49, 50};
constexpr quint8 kControlSignalType = 35;

} // namespace

Vtl15CestOscillogramsReaderW2::Vtl15CestOscillogramsReaderW2(
    const Vtl15IeaArchiver& archive, const WaveformLayout& layout,
    const QVector<Vtl15CmgValueType>& waveformValueTypes,
    const QVector<Vtl15CmgValueType>& rmsValueTypes, bool inrushStart)
    : Vtl15CestWaveformReader(
        archive, layout,
        EntryNames{QStringLiteral("O/M1"), QStringLiteral("O/D1"), QStringLiteral("O/B1")},
        std::make_unique<Vtl15CestOscillogramsMetaDataReader>(archive), waveformValueTypes,
        rmsValueTypes, inrushStart)
{
}

Vtl15CestOscillogramsReaderW2::~Vtl15CestOscillogramsReaderW2() = default;

bool Vtl15CestOscillogramsReaderW2::hasOscillograms(const Vtl15CmgValueType& valueType)
{
    return std::find(std::begin(kOscillogramTypes), std::end(kOscillogramTypes),
                     quint8(valueType.measureType()))
        != std::end(kOscillogramTypes);
}

// Walks from the given period in one direction until count positions are added. Positions already
// in the list are passed over uncounted, so a second walk may start at the same period as the
// first.
Status Vtl15CestOscillogramsReaderW2::collectPositions(QVector<Position>& list, quint64 record,
                                                       int period, int count, int direction)
{
    const int periods = layout().periodsPerWindow;
    int added = 0;
    while (added < count) {
        const PeriodRange range = periodRange(record, period);
        // The meaning of a missing period is left to the virtual checkRecord: Status_Ok keeps the
        // list as it is, while another status makes positions return an empty one.
        if (!range.isValid())
            return checkRecord(record, period);
        const Position position{record, quint8(period)};
        if (!list.contains(position)) {
            bool take = list.isEmpty();
            if (!take) {
                // A backward walk compares with the earliest entry and a forward walk with the
                // latest, which keeps the list in time order.
                const Position& neighbour = direction < 0 ? list.first() : list.last();
                const PeriodRange other = periodRange(neighbour.record, neighbour.period);
                // Records of one stretch of oscillograms touch or overlap; a gap means the
                // neighbour belongs to another event.
                const bool overlaps =
                    range.recordBegin <= other.recordEnd && other.recordBegin <= range.recordEnd;
                if (!overlaps)
                    return Status_NoMatch;
                // Overlapping records can cover the same stretch twice; a period that does not
                // reach beyond the edge of the list is skipped and not counted.
                take = direction < 0 ? range.periodEnd < other.periodEnd
                                     : range.periodEnd > other.periodEnd;
            }
            if (take) {
                if (direction < 0)
                    list.prepend(position);
                else
                    list.append(position);
                ++added;
            }
        }
        period += direction;
        // Leaving a record leads to period 0 of the next or the last period of the previous one.
        // Nothing precedes record 0, so the walk ends there with what it has.
        if (period >= periods) {
            ++record;
            period = 0;
        } else if (period < 0) {
            if (record == 0)
                return Status_Ok;
            --record;
            period = periods - 1;
        }
    }
    return Status_Ok;
}

QVector<Vtl15CestWaveformReader::Position>
Vtl15CestOscillogramsReaderW2::positions(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t)
{
    QVector<Position> list;
    if (!index() || !hasOscillograms(valueType))
        return list;
    const bool waveform = isWaveformValueType(valueType);
    if (waveform) {
        // A recorded waveform is asked for by its record's end, so a key other than t itself means
        // there is nothing to show.
        const Vtl15CmtDateTime key = index()->lowerBound(t);
        if (key.isValid() && key.nanoseconds() != t.nanoseconds())
            return list;
    }
    if (layout().scale != 0 && !waveform)
        t = Vtl15CmtDateTime(t.nanoseconds() + kOneMsNs);
    const Position at = locate(t);
    if (at.record == kNoRecord)
        return list;
    const int periods = layout().periodsPerWindow;
    if (waveform) {
        // The first period taken lies the first offset away from the located one, possibly in
        // an earlier record.
        qint64 record = qint64(at.record);
        // The offset may be negative: with 12 periods a window, located period 1 and offset -3
        // give -2, which becomes period 10 of the record before.
        int period = int(at.period) + layout().firstOffset;
        while (period < 0 && record > 0) {
            --record;
            period += periods;
        }
        while (period >= periods) {
            ++record;
            period -= periods;
        }
        // Still negative only when record 0 was reached: the window would begin before the first
        // record.
        if (period < 0)
            return QVector<Position>();
        // Both offsets are included, so -3 to 2 makes 6 periods.
        const int count = int(layout().secondOffset) - int(layout().firstOffset) + 1;
        if (collectPositions(list, quint64(record), period, count, +1) != Status_Ok)
            return QVector<Position>();
        return list;
    }
    // Control signals take one period less on each side: their records carry no lead period.
    const int extra = quint8(valueType.measureType()) == kControlSignalType ? 0 : 1;
    // The backward count includes the located period. With layout counts of 3 and 4, control
    // signals get 4 and 3 and the other types 5 and 2: seven either way, but the control window
    // lies one period later.
    const int before = int(layout().periodsBefore) + 1 + extra;
    const int after = std::max(0, int(layout().periodsAfter) - 1 - extra);
    if (collectPositions(list, at.record, at.period, before, -1) != Status_Ok
        || collectPositions(list, at.record, at.period, after, +1) != Status_Ok)
        return QVector<Position>();
    return list;
}

float Vtl15CestOscillogramsReaderW2::scaleFactor(quint64 record,
                                                 const Vtl15CmgValueType& valueType) const
{
    // NaN marks failure because zero could be a stored scale; samples tests for it with isnan.
    const float invalid = std::numeric_limits<float>::quiet_NaN();
    const quint64 at = metaData().scaleOffset(record, valueType);
    if (!data() || at == Vtl15CestWaveformMetaDataReader::kNoPosition)
        return invalid;
    const uchar* bytes = data()->mapRead(at, 4);
    if (!bytes)
        return invalid;
    const quint32 bits = qFromLittleEndian<quint32>(bytes);
    data()->unmapRead(bytes);
    float scale = 0;
    std::memcpy(&scale, &bits, sizeof scale);
    return scale;
}

Vtl15SmgrDots Vtl15CestOscillogramsReaderW2::samples(const Vtl15CmgValueType& valueType,
                                                     const QVector<Position>& positions, bool)
{
    Vtl15SmgrDots points;
    if (!data())
        return points;
    const QVector<quint16> table(layout().periodTable.cbegin(), layout().periodTable.cend());
    const quint64 total = totalSamples(layout());
    if (total == 0)
        return points;
    for (const Position& position : positions) {
        const quint64 record = position.record;
        const int p = position.period;
        // Samples of periods 0 to 11 that this record stored, which is the length of one channel's
        // run.
        const quint64 stored = metaData().periodOffset(record, table, 11);
        const quint64 offset = metaData().dataOffset(record, valueType, stored);
        if (offset == Vtl15CestWaveformMetaDataReader::kNoPosition)
            return Vtl15SmgrDots();
        const float scale = scaleFactor(record, valueType);
        if (std::isnan(scale))
            return Vtl15SmgrDots();
        const quint64 e = recordEnd(record);
        // Zero stands for an unknown time here; without both ends the samples cannot be spread
        // over the record.
        const quint64 b = e == 0 ? 0 : recordBegin(record, e);
        if (b == 0 || e < b)
            return Vtl15SmgrDots();
        // A period the record did not store has no bytes: reading at its place would give the
        // next stored period's samples.
        if (p >= 12 || !((metaData().periodMask(record) >> (13 - p)) & 1))
            continue;
        // first counts the layout's samples, stored or not, and fixes the time; skipped counts
        // only stored ones and fixes the place. If period 0 is missing, period 1 keeps its own
        // time but is read from the start of the run.
        const quint64 first = samplesUpTo(layout(), p - 1);
        const quint64 skipped = p == 0 ? 0 : metaData().periodOffset(record, table, p - 1);
        const quint64 count = samplesOf(layout(), p);
        if (count == 0)
            continue;
        const uchar* bytes = data()->mapRead(offset + skipped, count);
        if (!bytes)
            return Vtl15SmgrDots();
        for (quint64 i = first; i < first + count; ++i) {
            Vtl15SmgrDot dot;
            // Rounded up: b = 5000, e = 6000 and total = 3 give 5334, 5667 and 6000, so the
            // record's last sample lands on its end.
            dot.x = qint64(b + ((i + 1) * (e - b) + total - 1) / total);
            // Samples are signed bytes: 0xFE is -2, and a scale of 0.5 makes it -1.0.
            dot.y = double(scale) * double(qint8(bytes[i - first]));
            // Where records overlap, times come up again; keeping only later points makes x rise
            // strictly.
            if (points.isEmpty() || dot.x > points.last().x)
                points.append(dot);
        }
        data()->unmapRead(bytes);
    }
    return points;
}

} // namespace Vtl15
