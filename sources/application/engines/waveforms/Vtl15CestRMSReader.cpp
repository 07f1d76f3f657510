#include "Vtl15CestRMSReader.h"

#include "Vtl15CestBirchDateTimeReader.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Vtl15 {

namespace {

constexpr quint64 kTickNs = 100000;
constexpr quint8 kAnyChannel = 254;
constexpr quint8 kRmsTypes[] = {0, 1, 35, 37, 49, 50};

bool hasRms(const Vtl15CmgValueType& valueType)
{
    return std::find(std::begin(kRmsTypes), std::end(kRmsTypes), quint8(valueType.measureType()))
        != std::end(kRmsTypes);
}

// Ceiling of a / b for b > 0.
quint64 ceilDiv(quint64 a, quint64 b)
{
    return a / b + (a % b != 0 ? 1 : 0);
}

} // namespace

Vtl15CestRMSReader::Vtl15CestRMSReader(const Vtl15IeaArchiver& archive,
                                       const WaveformLayout& layout,
                                       const QVector<Vtl15CmgValueType>& valueTypes,
                                       bool inrushStart)
    : m_archive(archive)
    , m_layout(layout)
    , m_valueTypes(valueTypes)
    , m_inrushStart(inrushStart)
    , m_descriptors(archive)
{
}

Vtl15CestRMSReader::~Vtl15CestRMSReader()
{
    close();
}

Status Vtl15CestRMSReader::open()
{
    if (m_index)
        return Status_Ok;
    IedDataStoragePtr entry;
    if (m_archive.entry(QStringLiteral("R/B1"), entry) != Status_Ok || !entry || entry->size() == 0)
        return Status_NoResources;
    auto index = std::make_unique<Vtl15CestBirchDateTimeReader>(entry);
    Status status = index->open();
    if (status == Status_Ok)
        status = m_descriptors.open();
    if (status != Status_Ok)
        return status;
    m_descriptorBytes = m_archive.readEntry(QStringLiteral("R/M1"));
    m_archive.entry(QStringLiteral("R/D1"), m_samples);
    m_indexEntry = entry;
    m_index = std::move(index);
    return Status_Ok;
}

Status Vtl15CestRMSReader::close()
{
    if (!m_index)
        return Status_Ok;
    m_index.reset();
    m_indexEntry.clear();
    m_samples.clear();
    m_descriptorBytes.clear();
    m_descriptors.close();
    return Status_Ok;
}

Vtl15CmtDateTime Vtl15CestRMSReader::recordKey(quint64 record)
{
    if (!m_index || record >= m_index->count() || record >= m_descriptors.count())
        return Vtl15CmtDateTime();
    return m_index->seek(record);
}

Vtl15CestRMSReader::Position Vtl15CestRMSReader::locate(Vtl15CmtDateTime t)
{
    const int periods = m_layout.periodsPerWindow;
    if (!m_index || periods == 0)
        return Position();
    const Vtl15CmtDateTime key = m_index->lowerBound(t);
    if (!key.isValid())
        return Position();
    const quint64 record = m_index->position();
    const Vtl15CmtDateTime start =
        Vtl15CestWaveformMetaDataReader::recordStartTime(m_descriptors.startTickOf(record), key);
    if (record >= m_descriptors.count() || !start.isValid() || t < start)
        return Position();
    const quint64 span = key.nanoseconds() - start.nanoseconds();
    const quint64 offset = t.nanoseconds() - start.nanoseconds();
    const quint64 period = span == 0 ? 0 : std::min<quint64>(offset * periods / span, periods - 1);
    return Position{qint64(record), quint8(period)};
}

Vtl15CestRMSReader::PeriodKey Vtl15CestRMSReader::periodKey(qint64 record, int period)
{
    if (record < 0 || period < 0 || period >= m_layout.periodsPerWindow)
        return PeriodKey();
    const Vtl15CmtDateTime key = recordKey(quint64(record));
    if (!key.isValid())
        return PeriodKey();
    return PeriodKey{true, key.nanoseconds(), quint8(period)};
}

void Vtl15CestRMSReader::collectPositions(QVector<Position>& list, qint64 record, int period,
                                          int count, int direction)
{
    int inserted = 0;
    while (inserted < count) {
        const PeriodKey key = periodKey(record, period);
        if (!key.valid)
            break;
        const Position position{record, quint8(period)};
        if (!list.contains(position)) {
            if (direction < 0) {
                const PeriodKey first = list.isEmpty()
                    ? PeriodKey()
                    : periodKey(list.first().record, list.first().period);
                if (list.isEmpty() || key < first) {
                    list.prepend(position);
                    ++inserted;
                } else if (!(key == first)) {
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
        period += direction;
        if (period >= m_layout.periodsPerWindow) {
            record += direction;
            period = 0;
        } else if (period < 0) {
            record += direction;
            period = m_layout.periodsPerWindow - 1;
        }
        if (record < 0)
            break;
    }
}

QVector<Vtl15CestRMSReader::Position>
Vtl15CestRMSReader::findPositions(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t)
{
    QVector<Position> positions;
    if (!hasRms(valueType))
        return positions;
    const Position at = locate(t);
    if (at.record < 0)
        return positions;
    collectPositions(positions, at.record, at.period, m_layout.periodsBefore + 2, -1);
    collectPositions(positions, at.record, at.period, std::max(0, m_layout.periodsAfter - 2), +1);
    return positions;
}

bool Vtl15CestRMSReader::passesChecks(const Vtl15CmgValueType& valueType,
                                      const Position& position) const
{
    const quint64 record = quint64(position.record);
    if (!m_descriptors.record(record))
        return false;
    if (quint8(valueType.channel()) != kAnyChannel) {
        const quint8 bit = Vtl15CestWaveformMetaDataReader::channelBit(valueType);
        if (bit > 7 || !((m_descriptors.channelMask(record) >> bit) & 1))
            return false;
    }
    const int type = int(valueType.measureType());
    if (m_inrushStart && (type == 0 || type == 1))
        return true;
    const int slot = 13 - position.period;
    return slot >= 0 && ((m_descriptors.periodMask(record) >> slot) & 1) != 0;
}

bool Vtl15CestRMSReader::isAvailable(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t)
{
    const QVector<Position> positions = findPositions(valueType, t);
    if (positions.isEmpty())
        return false;
    return std::all_of(positions.cbegin(), positions.cend(),
                       [&](const Position& p) { return passesChecks(valueType, p); });
}

Vtl15SmgrDots Vtl15CestRMSReader::read(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t,
                                       bool useDescriptorCount)
{
    if (!isAvailable(valueType, t))
        return Vtl15SmgrDots();
    return readPositions(valueType, findPositions(valueType, t), useDescriptorCount);
}

float Vtl15CestRMSReader::readScale(quint64 record, const Vtl15CmgValueType& valueType) const
{
    const quint64 at = m_descriptors.scalePosition(record, valueType);
    if (at == Vtl15CestWaveformMetaDataReader::kNoPosition
        || at + 4 > quint64(m_descriptorBytes.size()))
        return std::numeric_limits<float>::quiet_NaN();
    const quint32 bits = qFromLittleEndian<quint32>(m_descriptorBytes.constData() + at);
    float scale = 0;
    std::memcpy(&scale, &bits, sizeof scale);
    return scale;
}

quint16 Vtl15CestRMSReader::readCount(quint64 record) const
{
    const quint64 at = m_descriptors.countPosition(record);
    if (at == Vtl15CestWaveformMetaDataReader::kNoPosition
        || at + 2 > quint64(m_descriptorBytes.size()))
        return 0;
    return qFromLittleEndian<quint16>(m_descriptorBytes.constData() + at);
}

Vtl15SmgrDots Vtl15CestRMSReader::readPositions(const Vtl15CmgValueType& valueType,
                                                const QVector<Position>& positions,
                                                bool useDescriptorCount)
{
    Vtl15SmgrDots points;
    if (!m_samples)
        return points;
    const QVector<quint16> table(m_layout.periodTable.cbegin(), m_layout.periodTable.cend());
    quint64 full = 0;
    for (int slot = 13; slot >= 2; --slot)
        full += quint64(m_layout.periodTable[std::size_t(slot)]);
    for (const Position& position : positions) {
        const quint64 record = quint64(position.record);
        quint64 stored = 0;
        quint64 whole = full;
        quint64 own = 0;
        quint64 before = 0;
        if (useDescriptorCount) {
            stored = whole = own = before = readCount(record);
        } else {
            stored = m_descriptors.valueCount(record, table, 11);
            own = position.period <= 13 ? quint64(m_layout.periodTable[13 - position.period]) : 0;
            before = position.period == 0
                ? 0
                : m_descriptors.valueCount(record, table, position.period - 1);
        }
        const float scale = readScale(record, valueType);
        if (std::isnan(scale))
            return Vtl15SmgrDots();
        const Vtl15CmtDateTime key = recordKey(record);
        if (!key.isValid() || whole == 0)
            return Vtl15SmgrDots();
        const Vtl15CmtDateTime start = Vtl15CestWaveformMetaDataReader::recordStartTime(
            m_descriptors.startTickOf(record), key);
        const quint64 leadAt = m_descriptors.leadPosition(record, valueType);
        const quint64 samplesAt = m_descriptors.samplesPosition(record, valueType, stored);
        if (leadAt == Vtl15CestWaveformMetaDataReader::kNoPosition
            || samplesAt == Vtl15CestWaveformMetaDataReader::kNoPosition)
            return Vtl15SmgrDots();
        const uchar* lead = m_samples->mapRead(leadAt, 2);
        if (!lead)
            return Vtl15SmgrDots();
        const qint16 leadTicks = qFromLittleEndian<qint16>(lead);
        m_samples->unmapRead(lead);
        if (own == 0)
            continue;
        const uchar* values = m_samples->mapRead(samplesAt + before * 2, own * 2);
        if (!values)
            return Vtl15SmgrDots();
        const quint64 span = key.nanoseconds() - std::min(key.nanoseconds(), start.nanoseconds());
        const qint64 base = qint64(start.nanoseconds()) + qint64(leadTicks) * qint64(kTickNs);
        for (quint64 j = 0; j < own; ++j) {
            const quint64 k = useDescriptorCount ? j : position.period * own + j;
            Vtl15SmgrDot dot;
            dot.x = base + qint64(ceilDiv((k + 1) * span, whole));
            dot.y = double(scale) * double(qFromLittleEndian<quint16>(values + 2 * j));
            if (points.isEmpty() || dot.x > points.last().x)
                points.append(dot);
        }
        m_samples->unmapRead(values);
    }
    return points;
}

} // namespace Vtl15
