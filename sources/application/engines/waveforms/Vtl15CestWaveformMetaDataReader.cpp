/*
 * Loads a descriptor entry whole and answers questions about single records from memory. The
 * accessors go through record(), which turns a record number into a pointer or null, and pick
 * their field at the offsets given to the constructor; derived kinds add where samples and scales
 * lie. The static helpers map value types to channel bits and resolve a time within a day to an
 * instant. While the reader is closed the count is 0, so every record number is unknown.
 */
#include "Vtl15CestWaveformMetaDataReader.h"

#include "Vtl15IeaArchiver.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <array>

namespace Vtl15 {

namespace {

constexpr quint64 kDayNs = 86400ull * 1000 * 1000 * 1000;
constexpr quint8 kNo = Vtl15CestWaveformMetaDataReader::kNoChannel;

// Channel bits by channel code, one row per group of measure types.
struct ChannelRow
{
    std::array<quint8, 4> types;
    std::array<quint8, 15> bits;
};

// A row for a single measure type repeats it to fill the four places. Measure type 1 with channel
// code 8 gives bit 5, and type 0 with code 11 gives bit 0. Several codes may share one bit.
constexpr std::array<ChannelRow, 3> kChannelRows{{
    {{0, 35, 49, 50}, {0, 1, 2, 3, 0, 1, 2, kNo, 0, kNo, kNo, 0, 1, 2, kNo}},
    {{1, 1, 1, 1}, {4, 5, 6, 7, kNo, kNo, kNo, 4, 5, 6, 7, kNo, kNo, kNo, 7}},
    {{37, 37, 37, 37}, {0, 1, 2, 0, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo}},
}};

} // namespace

// Each offset counts from the start of a descriptor. The accessors check the record number but not
// the field, so the 4-byte tick, 1-byte channel mask, 2-byte period mask and 8-byte position must
// each end within descriptorBytes.
Vtl15CestWaveformMetaDataReader::Vtl15CestWaveformMetaDataReader(
    const Vtl15IeaArchiver& archive, const QString& entryName, int descriptorBytes,
    int startTickOffset, int channelMaskOffset, int periodMaskOffset, int positionOffset)
    : m_archive(archive)
    , m_entryName(entryName)
    , m_descriptorBytes(descriptorBytes)
    , m_startTickOffset(startTickOffset)
    , m_channelMaskOffset(channelMaskOffset)
    , m_periodMaskOffset(periodMaskOffset)
    , m_positionOffset(positionOffset)
{
}

Vtl15CestWaveformMetaDataReader::~Vtl15CestWaveformMetaDataReader() = default;

Status Vtl15CestWaveformMetaDataReader::open()
{
    if (m_open)
        return Status_Ok;
    // Asking for the name first tells a missing entry from an empty one, which opens normally with
    // a count of 0.
    if (!m_archive.entryNames().contains(m_entryName))
        return Status_NoResources;
    m_entry = m_archive.readEntry(m_entryName);
    // A remainder means the records cannot be told apart by number, so nothing of the entry is
    // kept.
    if (m_entry.size() % m_descriptorBytes != 0) {
        qWarning() << "Descriptor entry of an odd size:" << m_entryName << m_entry.size()
                   << "status:" << Status_ReadError;
        m_entry.clear();
        return Status_ReadError;
    }
    m_count = quint64(m_entry.size()) / quint64(m_descriptorBytes);
    m_open = true;
    return Status_Ok;
}

void Vtl15CestWaveformMetaDataReader::close()
{
    m_entry.clear();
    m_count = 0;
    m_open = false;
}

const uchar* Vtl15CestWaveformMetaDataReader::record(quint64 n) const
{
    if (n >= m_count)
        return nullptr;
    // The pointer leads into m_entry and is valid only until close().
    return reinterpret_cast<const uchar*>(m_entry.constData()) + n * quint64(m_descriptorBytes);
}

Vtl15CmtTimeShift Vtl15CestWaveformMetaDataReader::timeShift(quint64 n) const
{
    const uchar* descriptor = record(n);
    return Vtl15CmtTimeShift(descriptor ? qFromLittleEndian<quint32>(descriptor + m_startTickOffset)
                                        : 0);
}

quint8 Vtl15CestWaveformMetaDataReader::channelMask(quint64 n) const
{
    const uchar* descriptor = record(n);
    return descriptor ? descriptor[m_channelMaskOffset] : 0;
}

quint16 Vtl15CestWaveformMetaDataReader::periodMask(quint64 n) const
{
    const uchar* descriptor = record(n);
    return descriptor ? qFromLittleEndian<quint16>(descriptor + m_periodMaskOffset) : 0;
}

bool Vtl15CestWaveformMetaDataReader::hasChannel(quint64 n,
                                                 const Vtl15CmgValueType& valueType) const
{
    const quint8 bit = channelBit(valueType);
    // The test against 7 also drops kNoChannel (255) before it could be used as a shift count.
    return bit <= 7 && ((channelMask(n) >> bit) & 1) != 0;
}

bool Vtl15CestWaveformMetaDataReader::hasPeriod(quint64 n, int i) const
{
    // Period 0 is bit 13 and period 11 is bit 2; the mask runs from high to low as time goes on.
    return i >= 0 && i < 12 && ((periodMask(n) >> (13 - i)) & 1) != 0;
}

const uchar* Vtl15CestWaveformMetaDataReader::bytesAt(quint64 position, int size) const
{
    // Subtracting the position from the size, once it is known not to exceed it, avoids overflow
    // in position + size.
    if (size < 0 || position > quint64(m_entry.size())
        || quint64(size) > quint64(m_entry.size()) - position)
        return nullptr;
    return reinterpret_cast<const uchar*>(m_entry.constData()) + position;
}

quint64 Vtl15CestWaveformMetaDataReader::blockPosition(quint64 n) const
{
    const uchar* descriptor = record(n);
    return descriptor ? qFromLittleEndian<quint64>(descriptor + m_positionOffset) : kNoPosition;
}

quint64 Vtl15CestWaveformMetaDataReader::periodOffset(quint64 n, const QVector<quint16>& table,
                                                      int c) const
{
    // With c = 2 this sums table entries 13, 12 and 11 where their mask bits are set. An unknown
    // record passes null and gives 0.
    return activeSamplesFrom(record(n), table, 13 - c);
}

quint64 Vtl15CestWaveformMetaDataReader::activeSamplesFrom(const uchar* descriptor,
                                                           const QVector<quint16>& table,
                                                           int lowest) const
{
    if (!descriptor)
        return 0;
    const quint16 mask = qFromLittleEndian<quint16>(descriptor + m_periodMaskOffset);
    quint64 sum = 0;
    // With bits 13 and 11 set, 128 samples in each table entry and lowest 11, the sum is 256: the
    // absent period 12 takes no room. A negative lowest is raised to 0 to keep the shift valid.
    for (int k = 13; k >= qMax(lowest, 0); --k) {
        if (((mask >> k) & 1) && k < table.size())
            sum += table[k];
    }
    return sum;
}

quint64 Vtl15CestWaveformMetaDataReader::wordOffset(quint64) const
{
    return 0;
}

quint64 Vtl15CestWaveformMetaDataReader::valueOffset(quint64, const Vtl15CmgValueType&) const
{
    return 0;
}

quint8 Vtl15CestWaveformMetaDataReader::channelBit(const Vtl15CmgValueType& valueType)
{
    const quint8 type = quint8(valueType.measureType());
    const quint8 code = quint8(valueType.channel());
    for (const ChannelRow& row : kChannelRows) {
        for (quint8 t : row.types) {
            // The first row with the measure type decides, even when its channel code has no bit.
            if (t == type)
                return code < row.bits.size() ? row.bits[code] : kNoChannel;
        }
    }
    return kNoChannel;
}

int Vtl15CestWaveformMetaDataReader::channelsBefore(quint8 mask, const Vtl15CmgValueType& valueType)
{
    const quint8 bit = channelBit(valueType);
    if (bit > 7 || !((mask >> bit) & 1)) {
        // Counting for a channel the record lacks would address another channel's run.
        qWarning() << "Invalid MeasureChannel!";
        return -1;
    }
    // Mask 00100111 and channel bit 5 leave three set bits below, so the channel's run is the
    // fourth.
    return qPopulationCount(quint8(mask & ((1u << bit) - 1)));
}

Vtl15CmtDateTime Vtl15CestWaveformMetaDataReader::recordStartTime(Vtl15CmtTimeShift shift,
                                                                  Vtl15CmtDateTime t)
{
    const Vtl15CmtDateTime day(t.nanoseconds() - t.nanoseconds() % kDayNs);
    // 0 when the shift reaches back before 1970.
    quint64 s = (day + shift).nanoseconds();
    // For t one second after midnight, a record that began one second before midnight first
    // resolves to the end of t's day, and going back one day gives the true start.
    if (s > t.nanoseconds())
        s = s >= kDayNs ? s - kDayNs : 0;
    if (s > t.nanoseconds() || s == 0)
        return Vtl15CmtDateTime();
    return Vtl15CmtDateTime(s);
}

} // namespace Vtl15
