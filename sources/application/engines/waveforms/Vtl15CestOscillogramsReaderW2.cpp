#include "Vtl15CestOscillogramsReaderW2.h"

#include "Vtl15CestBirchDateTimeReader.h"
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
constexpr quint8 kAnyChannel = 254;
constexpr quint8 kOscillogramTypes[] = {0, 1, 35, 37, 49, 50};
constexpr quint8 kControlSignalType = 35;

bool hasOscillograms(const Vtl15CmgValueType& valueType)
{
    return std::find(std::begin(kOscillogramTypes), std::end(kOscillogramTypes),
                     quint8(valueType.measureType()))
        != std::end(kOscillogramTypes);
}

} // namespace

Vtl15CestOscillogramsReaderW2::Vtl15CestOscillogramsReaderW2(
    const Vtl15IeaArchiver& archive, const WaveformLayout& layout,
    const QVector<Vtl15CmgValueType>& waveformValueTypes,
    const QVector<Vtl15CmgValueType>& rmsValueTypes, bool inrushStart)
    : m_archive(archive)
    , m_layout(layout)
    , m_waveformValueTypes(waveformValueTypes)
    , m_rmsValueTypes(rmsValueTypes)
    , m_inrushStart(inrushStart)
    , m_descriptors(archive)
{
}

Vtl15CestOscillogramsReaderW2::~Vtl15CestOscillogramsReaderW2()
{
    close();
}

Status Vtl15CestOscillogramsReaderW2::open()
{
    if (m_index)
        return Status_Ok;
    IedDataStoragePtr entry;
    const Status found = m_archive.entry(QStringLiteral("O/B1"), entry);
    if (found != Status_Ok)
        return found;
    if (!entry)
        return Status_NoResources;
    auto index = std::make_unique<Vtl15CestBirchDateTimeReader>(entry);
    Status status = index->open();
    if (status == Status_Ok)
        status = m_descriptors.open();
    if (status != Status_Ok)
        return status;
    m_archive.entry(QStringLiteral("O/D1"), m_samples);
    m_indexEntry = entry;
    m_index = std::move(index);
    return Status_Ok;
}

Status Vtl15CestOscillogramsReaderW2::close()
{
    if (!m_index)
        return Status_Ok;
    m_index.reset();
    m_indexEntry.clear();
    m_samples.clear();
    m_descriptors.close();
    return Status_Ok;
}

bool Vtl15CestOscillogramsReaderW2::isWaveformValueType(const Vtl15CmgValueType& valueType)
{
    const qint32 value = valueType.value();
    return value == 252 || value == 254 || (value >= 128 && value <= 131);
}

quint64 Vtl15CestOscillogramsReaderW2::recordEnd(quint64 record)
{
    if (!m_index || record >= m_index->count() || record >= m_descriptors.count())
        return 0;
    const Vtl15CmtDateTime key = m_index->seek(record);
    return key.isValid() ? key.nanoseconds() : 0;
}

quint64 Vtl15CestOscillogramsReaderW2::recordBegin(quint64 record, quint64 endNs) const
{
    if (!m_descriptors.record(record) || endNs == 0)
        return 0;
    const Vtl15CmtDateTime begin = Vtl15CestWaveformMetaDataReader::recordStartTime(
        m_descriptors.startTickOf(record), Vtl15CmtDateTime(endNs));
    return begin.isValid() ? begin.nanoseconds() : 0;
}

Vtl15CestOscillogramsReaderW2::Position Vtl15CestOscillogramsReaderW2::locate(Vtl15CmtDateTime t)
{
    const int periods = m_layout.periodsPerWindow;
    const quint64 total = totalSamples(m_layout);
    if (!m_index || periods == 0 || total == 0)
        return Position();
    const Vtl15CmtDateTime key = m_index->lowerBound(t);
    if (!key.isValid())
        return Position();
    const quint64 record = m_index->position();
    if (record >= m_descriptors.count())
        return Position();
    const quint64 e = key.nanoseconds();
    const quint64 at = t.nanoseconds();
    if (e == at)
        return Position{record, quint8(periods - 1)};
    const quint64 b = recordBegin(record, e);
    // An instant before the record's first sample lies between records: no period holds it.
    if (b == 0 || at < b)
        return Position();
    if (b == at)
        return Position{record, 0};
    const double fraction = m_layout.scale > 0 ? m_layout.scale : 0.0;
    quint64 start = b;
    for (int i = 0; i < periods; ++i) {
        const quint64 end = b + ((e - b) * samplesUpTo(m_layout, i) + total - 1) / total;
        const double shifted = double(at) + fraction * double(end - start);
        if (double(start) <= shifted && shifted < double(end))
            return Position{record, quint8(i)};
        start = end;
    }
    return Position{record, quint8(periods - 1)};
}

Vtl15CestOscillogramsReaderW2::PeriodRange
Vtl15CestOscillogramsReaderW2::periodRange(quint64 record, int period)
{
    const quint64 p = m_layout.periodsPerWindow;
    if (p == 0 || period < 0 || quint64(period) >= p)
        return PeriodRange();
    quint64 e = recordEnd(record);
    if (e == 0)
        return PeriodRange();
    quint64 b = recordBegin(record, e);
    // A record whose first sample cannot be placed has no periods to compare.
    if (b == 0)
        return PeriodRange();
    if (e < b) {
        qWarning() << " rFrom:" << b << ">"
                   << " rTo:" << e;
        b = e;
    }
    PeriodRange range;
    range.recordBegin = b;
    range.recordEnd = e;
    range.periodEnd = b + ((quint64(period) + 1) * (e - b) + p - 1) / p;
    return range;
}

Status Vtl15CestOscillogramsReaderW2::collectPositions(QVector<Position>& list, quint64 record,
                                                       int period, int count, int direction)
{
    const int periods = m_layout.periodsPerWindow;
    int added = 0;
    while (added < count) {
        const PeriodRange range = periodRange(record, period);
        if (!range.isValid())
            return Status_NoMatch;
        const Position position{record, quint8(period)};
        if (!list.contains(position)) {
            bool take = list.isEmpty();
            if (!take) {
                const Position& neighbour = direction < 0 ? list.first() : list.last();
                const PeriodRange other = periodRange(neighbour.record, neighbour.period);
                // Records of one stretch of oscillograms touch or overlap; a gap means the
                // neighbour belongs to another event.
                const bool overlaps =
                    range.recordBegin <= other.recordEnd && other.recordBegin <= range.recordEnd;
                if (!overlaps)
                    return Status_NoMatch;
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

QVector<Vtl15CestOscillogramsReaderW2::Position>
Vtl15CestOscillogramsReaderW2::positions(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t)
{
    QVector<Position> list;
    if (!m_index || !hasOscillograms(valueType))
        return list;
    const bool waveform = isWaveformValueType(valueType);
    if (waveform) {
        const Vtl15CmtDateTime key = m_index->lowerBound(t);
        if (key.isValid() && key.nanoseconds() != t.nanoseconds())
            return list;
    }
    if (m_layout.scale != 0 && !waveform)
        t = Vtl15CmtDateTime(t.nanoseconds() + kOneMsNs);
    const Position at = locate(t);
    if (at.record == kNoRecord)
        return list;
    const int periods = m_layout.periodsPerWindow;
    if (waveform) {
        // The first period taken lies the first offset away from the located one, possibly in
        // an earlier record.
        qint64 record = qint64(at.record);
        int period = int(at.period) + m_layout.firstOffset;
        while (period < 0 && record > 0) {
            --record;
            period += periods;
        }
        while (period >= periods) {
            ++record;
            period -= periods;
        }
        if (period < 0)
            return QVector<Position>();
        const int count = int(m_layout.secondOffset) - int(m_layout.firstOffset) + 1;
        if (collectPositions(list, quint64(record), period, count, +1) != Status_Ok)
            return QVector<Position>();
        return list;
    }
    // Control signals take one period less on each side: their records carry no lead period.
    const int extra = quint8(valueType.measureType()) == kControlSignalType ? 0 : 1;
    const int before = int(m_layout.periodsBefore) + 1 + extra;
    const int after = std::max(0, int(m_layout.periodsAfter) - 1 - extra);
    if (collectPositions(list, at.record, at.period, before, -1) != Status_Ok
        || collectPositions(list, at.record, at.period, after, +1) != Status_Ok)
        return QVector<Position>();
    return list;
}

bool Vtl15CestOscillogramsReaderW2::passesChecks(const Vtl15CmgValueType& valueType,
                                                 const Position& position) const
{
    const uchar* descriptor = m_descriptors.record(position.record);
    if (!descriptor)
        return false;
    if (isWaveformValueType(valueType) && !m_descriptors.firstPeriodFlag(descriptor))
        return false;
    if (quint8(valueType.channel()) != kAnyChannel) {
        const quint8 bit = Vtl15CestWaveformMetaDataReader::channelBit(valueType);
        if (bit > 7 || !((m_descriptors.channelMask(position.record) >> bit) & 1))
            return false;
    }
    const int slot = 13 - int(position.period);
    const bool present =
        position.period < 12 && ((m_descriptors.periodMask(position.record) >> slot) & 1) != 0;
    if (present)
        return true;
    const int type = int(valueType.measureType());
    return m_inrushStart && (type == 0 || type == 1);
}

bool Vtl15CestOscillogramsReaderW2::isAvailable(const Vtl15CmgValueType& valueType,
                                                Vtl15CmtDateTime t)
{
    const QVector<Position> found = positions(valueType, t);
    if (found.isEmpty())
        return false;
    return std::all_of(found.cbegin(), found.cend(),
                       [&](const Position& p) { return passesChecks(valueType, p); });
}

Vtl15SmgrDots Vtl15CestOscillogramsReaderW2::read(const Vtl15CmgValueType& valueType,
                                                  Vtl15CmtDateTime t, bool)
{
    const QVector<Position> found = positions(valueType, t);
    if (found.isEmpty())
        return Vtl15SmgrDots();
    for (const Position& p : found) {
        if (!passesChecks(valueType, p))
            return Vtl15SmgrDots();
    }
    return samples(valueType, found);
}

float Vtl15CestOscillogramsReaderW2::scaleFactor(quint64 record,
                                                 const Vtl15CmgValueType& valueType) const
{
    const float invalid = std::numeric_limits<float>::quiet_NaN();
    const quint64 at = m_descriptors.scalePosition(record, valueType);
    if (!m_samples || at == Vtl15CestWaveformMetaDataReader::kNoPosition)
        return invalid;
    const uchar* bytes = m_samples->mapRead(at, 4);
    if (!bytes)
        return invalid;
    const quint32 bits = qFromLittleEndian<quint32>(bytes);
    m_samples->unmapRead(bytes);
    float scale = 0;
    std::memcpy(&scale, &bits, sizeof scale);
    return scale;
}

Vtl15SmgrDots Vtl15CestOscillogramsReaderW2::samples(const Vtl15CmgValueType& valueType,
                                                     const QVector<Position>& positions)
{
    Vtl15SmgrDots points;
    if (!m_samples)
        return points;
    const QVector<quint16> table(m_layout.periodTable.cbegin(), m_layout.periodTable.cend());
    const quint64 total = totalSamples(m_layout);
    if (total == 0)
        return points;
    for (const Position& position : positions) {
        const quint64 record = position.record;
        const int p = position.period;
        const quint64 stored = m_descriptors.valueCount(record, table, 11);
        const quint64 offset = m_descriptors.samplesPosition(record, valueType, stored);
        if (offset == Vtl15CestWaveformMetaDataReader::kNoPosition)
            return Vtl15SmgrDots();
        const float scale = scaleFactor(record, valueType);
        if (std::isnan(scale))
            return Vtl15SmgrDots();
        const quint64 e = recordEnd(record);
        const quint64 b = e == 0 ? 0 : recordBegin(record, e);
        if (b == 0 || e < b)
            return Vtl15SmgrDots();
        // A period the record did not store has no bytes: reading at its place would give the
        // next stored period's samples.
        if (p >= 12 || !((m_descriptors.periodMask(record) >> (13 - p)) & 1))
            continue;
        const quint64 first = samplesUpTo(m_layout, p - 1);
        const quint64 skipped = p == 0 ? 0 : m_descriptors.valueCount(record, table, p - 1);
        const quint64 count = samplesOf(m_layout, p);
        if (count == 0)
            continue;
        const uchar* bytes = m_samples->mapRead(offset + skipped, count);
        if (!bytes)
            return Vtl15SmgrDots();
        for (quint64 i = first; i < first + count; ++i) {
            Vtl15SmgrDot dot;
            dot.x = qint64(b + ((i + 1) * (e - b) + total - 1) / total);
            dot.y = double(scale) * double(qint8(bytes[i - first]));
            if (points.isEmpty() || dot.x > points.last().x)
                points.append(dot);
        }
        m_samples->unmapRead(bytes);
    }
    return points;
}

} // namespace Vtl15
