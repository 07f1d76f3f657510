/*
 * Gathers the RMS values around an instant in two steps. positions() finds the period that holds
 * the instant and walks outwards from it, back first and then forward, through neighbouring
 * records, giving an ascending list of record and period pairs. samples() takes such a list, finds
 * each period's 16-bit values in the data entry through the descriptors, scales them and spreads
 * them over the time between the record's start and its index key. A failed read there empties the
 * whole result, so a caller gets no series with a silent hole from a bad read.
 */
#include "Vtl15CestRMSReader.h"

#include "TimeTicks.h"
#include "Vtl15CestRMSMetaDataReader.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Vtl15 {

namespace {

constexpr quint8 kRmsTypes[] = {0, 1, 35, 37, 49, 50};

bool hasRms(const Vtl15CmgValueType& valueType)
{
    return std::find(std::begin(kRmsTypes), std::end(kRmsTypes), quint8(valueType.measureType()))
        != std::end(kRmsTypes);
}

// Ceiling of a / b for b > 0.
quint64 ceilDiv(quint64 a, quint64 b)
{
    // The remainder test rounds up without forming a + b - 1, which could overflow: 7 / 2 gives 3
    // + 1 = 4, and 8 / 2 stays 4.
    return a / b + (a % b != 0 ? 1 : 0);
}

} // namespace

Vtl15CestRMSReader::Vtl15CestRMSReader(const Vtl15IeaArchiver& archive,
                                       const WaveformLayout& layout,
                                       const QVector<Vtl15CmgValueType>& valueTypes,
                                       bool inrushStart)
    : Vtl15CestWaveformReader(
        archive, layout,
        EntryNames{QStringLiteral("R/M1"), QStringLiteral("R/D1"), QStringLiteral("R/B1")},
        std::make_unique<Vtl15CestRMSMetaDataReader>(archive), QVector<Vtl15CmgValueType>(),
        valueTypes, inrushStart)
{
}

Vtl15CestRMSReader::~Vtl15CestRMSReader() = default;

// An invalid key is how a walk learns that it has run out of records: it comes back for a negative
// record, a period outside the window, or a record whose end reads as 0.
Vtl15CestRMSReader::PeriodKey Vtl15CestRMSReader::periodKey(qint64 record, int period)
{
    if (record < 0 || period < 0 || period >= layout().periodsPerWindow)
        return PeriodKey();
    const quint64 key = recordEnd(quint64(record));
    if (key == 0)
        return PeriodKey();
    return PeriodKey{true, key, quint8(period)};
}

// Adds up to count new positions, at the front of the list when direction is -1 and at the back
// when it is +1. A position already in the list is stepped over without being counted, so a second
// walk may start from the same period as the first.
Status Vtl15CestRMSReader::collectPositions(QVector<Position>& list, quint64 from, int period,
                                            int count, int direction)
{
    qint64 record = qint64(from);
    int inserted = 0;
    while (inserted < count) {
        const PeriodKey key = periodKey(record, period);
        if (!key.valid)
            break;
        const Position position{quint64(record), quint8(period)};
        if (!list.contains(position)) {
            if (direction < 0) {
                const PeriodKey first = list.isEmpty()
                    ? PeriodKey()
                    : periodKey(list.first().record, list.first().period);
                if (list.isEmpty() || key < first) {
                    list.prepend(position);
                    ++inserted;
                } else if (!(key == first)) {
                    // The order of keys is broken, so the walk stops to keep the list ascending.
                    // This also happens between two records with the same end key: going back from
                    // period 0 of one leads to the last period of the other, which does not sort
                    // before it.
                    break;
                }
            } else {
                const PeriodKey last = list.isEmpty()
                    ? PeriodKey()
                    : periodKey(list.last().record, list.last().period);
                if (list.isEmpty() || last < key) {
                    list.append(position);
                    ++inserted;
                } else if (!(key == last)) {
                    break;
                }
            }
        }
        // Leaving the window moves on to the neighbouring record. With 12 periods per window, a
        // step back from record 5, period 0 leads to record 4, period 11, and a step forward from
        // there returns to record 5, period 0.
        period += direction;
        if (period >= layout().periodsPerWindow) {
            record += direction;
            period = 0;
        } else if (period < 0) {
            record += direction;
            period = layout().periodsPerWindow - 1;
        }
        if (record < 0)
            break;
    }
    return Status_Ok;
}

QVector<Vtl15CestWaveformReader::Position>
Vtl15CestRMSReader::positions(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t)
{
    QVector<Position> positions;
    if (!hasRms(valueType))
        return positions;
    const Position at = locate(t);
    if (!at.isValid())
        return positions;
    // The backward walk must come first: it adds the instant's own period, which the forward walk
    // then meets as a duplicate and does not count. With 10 periods before and 10 after, 12
    // positions end at the instant's period and 8 follow it, 20 in all. A layout with fewer than 2
    // periods after gets no forward positions.
    collectPositions(positions, at.record, at.period, layout().periodsBefore + 2, -1);
    collectPositions(positions, at.record, at.period, std::max(0, layout().periodsAfter - 2), +1);
    return positions;
}

float Vtl15CestRMSReader::scaleFactor(quint64 record, const Vtl15CmgValueType& valueType) const
{
    const uchar* bytes = metaData().bytesAt(metaData().scaleOffset(record, valueType), 4);
    // NaN marks an unreadable scale; samples() tests for it and gives up the whole series.
    if (!bytes)
        return std::numeric_limits<float>::quiet_NaN();
    const quint32 bits = qFromLittleEndian<quint32>(bytes);
    float scale = 0;
    std::memcpy(&scale, &bits, sizeof scale);
    return scale;
}

quint16 Vtl15CestRMSReader::recordWord(quint64 record) const
{
    const uchar* bytes = metaData().bytesAt(metaData().wordOffset(record), 2);
    // An unreadable count becomes 0, which samples() in count mode treats as a failure because it
    // would divide by it.
    return bytes ? qFromLittleEndian<quint16>(bytes) : 0;
}

Vtl15SmgrDots Vtl15CestRMSReader::samples(const Vtl15CmgValueType& valueType,
                                          const QVector<Position>& positions,
                                          bool useDescriptorCount)
{
    Vtl15SmgrDots points;
    if (!data())
        return points;
    const QVector<quint16> table(layout().periodTable.cbegin(), layout().periodTable.cend());
    quint64 full = 0;
    // Period p takes table slot 13 - p, so slots 13 down to 2 add up the values of periods 0 to
    // 11. This full count sets the time grid, even where the record's mask leaves periods out.
    for (int slot = 13; slot >= 2; --slot)
        full += quint64(layout().periodTable[std::size_t(slot)]);
    for (const Position& position : positions) {
        const quint64 record = position.record;
        quint64 stored = 0;
        quint64 whole = full;
        quint64 own = 0;
        quint64 before = 0;
        if (useDescriptorCount) {
            // In count mode, before skips one more run than dataOffset does. With 3 channels, 10
            // values and one channel ahead, dataOffset lies 6 + 20 = 26 bytes into the block and
            // the values start at 46. This fits a payload of one lead per channel plus one run
            // more than there are channels.
            stored = whole = own = before = recordWord(record);
        } else {
            stored = metaData().periodOffset(record, table, 11);
            own = position.period <= 13 ? quint64(layout().periodTable[13 - position.period]) : 0;
            before = position.period == 0
                ? 0
                : metaData().periodOffset(record, table, position.period - 1);
        }
        const float scale = scaleFactor(record, valueType);
        if (std::isnan(scale))
            return Vtl15SmgrDots();
        const Vtl15CmtDateTime key(recordEnd(record));
        if (!key.isValid() || whole == 0)
            return Vtl15SmgrDots();
        const Vtl15CmtDateTime start =
            Vtl15CestWaveformMetaDataReader::recordStartTime(metaData().timeShift(record), key);
        const quint64 leadAt = metaData().valueOffset(record, valueType);
        const quint64 samplesAt = metaData().dataOffset(record, valueType, stored);
        if (leadAt == Vtl15CestWaveformMetaDataReader::kNoPosition
            || samplesAt == Vtl15CestWaveformMetaDataReader::kNoPosition)
            return Vtl15SmgrDots();
        const uchar* lead = data()->mapRead(leadAt, 2);
        if (!lead)
            return Vtl15SmgrDots();
        // The lead is a signed number of ticks that shifts all points of this channel, so they may
        // begin before or after the record's start.
        const qint16 leadTicks = qFromLittleEndian<qint16>(lead);
        data()->unmapRead(lead);
        // A period without values is skipped and the other positions still count, unlike a failed
        // read.
        if (own == 0)
            continue;
        const uchar* values = data()->mapRead(samplesAt + before * 2, own * 2);
        if (!values)
            return Vtl15SmgrDots();
        // The minimum keeps the unsigned difference from wrapping when the start lies after the
        // key; the span is then 0.
        const quint64 span = key.nanoseconds() - std::min(key.nanoseconds(), start.nanoseconds());
        const qint64 base =
            qint64(start.nanoseconds()) + qint64(leadTicks) * qint64(kNanosecondsPerTick);
        for (quint64 j = 0; j < own; ++j) {
            const quint64 k = useDescriptorCount ? j : position.period * own + j;
            Vtl15SmgrDot dot;
            // Each value is placed at the end of its share of the span. With a span of 240, 24
            // values in the whole and 2 per period, the first value of period 2 has k = 4 and lies
            // 5 × 240 / 24 = 50 after the base; k = 23 lies at 240.
            dot.x = base + qint64(ceilDiv((k + 1) * span, whole));
            dot.y = double(scale) * double(qFromLittleEndian<quint16>(values + 2 * j));
            // Keeps the times strictly increasing where records overlap. In count mode each
            // position of one record yields the same run, so the repeats are dropped here.
            if (points.isEmpty() || dot.x > points.last().x)
                points.append(dot);
        }
        data()->unmapRead(values);
    }
    return points;
}

} // namespace Vtl15
