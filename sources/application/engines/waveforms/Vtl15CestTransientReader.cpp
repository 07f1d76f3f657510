/*
 * Finds and decodes the stored transient around an instant. Both isAvailable() and read() go
 * through findTransient(), which uses the end-time index to get a record number, takes the
 * descriptor of that number and rebuilds the start and end from it. read() then goes on to map one
 * channel's run of samples and turn it into dots. open() must have succeeded first: until then
 * findTransient() has no index and reports nothing. The descriptor offsets used here match what
 * Vtl15CestTransientsStorageWriter::buildDescriptor() lays down.
 */
#include "Vtl15CestTransientReader.h"

#include "TimeTicks.h"
#include "Vtl15CestBirchDateTimeReader.h"
#include "Vtl15CestTransientsStorageWriter.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <cmath>
#include <cstring>

namespace Vtl15 {

namespace {

constexpr quint64 kDayNs = 86400ull * 1000 * 1000 * 1000;
// Stored start ticks carry a bias of 2^31, so a stored value of exactly 2^31 means the start of
// the day.
constexpr quint64 kBiasNs = ticksToNanoseconds(quint64(1) << 31);
constexpr quint64 kFractionNs = 10;
constexpr quint64 kSecondNs = 1000ull * 1000 * 1000;
// Mask bits 0-3 by channel code.
constexpr quint8 kChannelCodes[] = {11, 12, 13, 3};
constexpr qint32 kTransientValue = 253;

// Copying the bits through memcpy avoids an unaligned read, as the scale sits at descriptor byte
// 2.
float floatAt(const uchar* at)
{
    const quint32 bits = qFromLittleEndian<quint32>(at);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

Vtl15CestTransientReader::Vtl15CestTransientReader(const Vtl15IeaArchiver& archive)
    : m_archive(archive)
{
    // The array position is also the mask bit, so the order of kChannelCodes must stay as stored.
    for (quint8 code : kChannelCodes)
        m_valueTypes.append(Vtl15CmgValueType(0, code, kTransientValue, 0));
}

Vtl15CestTransientReader::~Vtl15CestTransientReader()
{
    // The class is final, so this virtual call in the destructor reaches the close() below.
    close();
}

int Vtl15CestTransientReader::maskBit(quint8 channelCode)
{
    for (int bit = 0; bit < 4; ++bit) {
        if (kChannelCodes[bit] == channelCode)
            return bit;
    }
    return -1;
}

Status Vtl15CestTransientReader::open()
{
    if (m_index)
        return Status_Ok;
    IedDataStoragePtr entry;
    const Status status = m_archive.entry(QStringLiteral("T/B1"), entry);
    if (status != Status_Ok)
        return status;
    // An empty index entry holds no transient and is reported like a missing resource.
    if (!entry || entry->size() == 0)
        return Status_NoResources;
    auto index = std::make_unique<Vtl15CestBirchDateTimeReader>(entry);
    const Status opened = index->open();
    if (opened != Status_Ok)
        return opened;
    m_descriptors = m_archive.readEntry(QStringLiteral("T/M1"));
    m_archive.entry(QStringLiteral("T/D1"), m_samples);
    // Members that mark the reader as open are set last, so a failed index leaves m_index null and
    // open() can be called again.
    m_indexEntry = entry;
    m_index = std::move(index);
    return Status_Ok;
}

Status Vtl15CestTransientReader::close()
{
    if (!m_index)
        return Status_Ok;
    m_index.reset();
    m_indexEntry.clear();
    m_samples.clear();
    m_descriptors.clear();
    return Status_Ok;
}

bool Vtl15CestTransientReader::findTransient(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t,
                                             Found& found)
{
    const int type = int(valueType.measureType());
    if (!m_index || (type != 0 && type != 35))
        return false;
    const quint64 tick = ticksOf(t);
    // The instant goes through ticks before the search, as the rebuilt end does before it is
    // compared with the key.
    const Vtl15CmtDateTime key = m_index->lowerBound(Vtl15CmtDateTime(ticksToNanoseconds(tick)));
    if (!key.isValid())
        return false;
    // The position of the key in the index is also the number of the descriptor.
    const quint64 n = m_index->position();
    // The default descriptor (kind 0, NaN floats) stands for one that cannot be read.
    found.descriptor.fill(0);
    if ((n + 1) * kDescriptorBytes <= quint64(m_descriptors.size()))
        std::memcpy(found.descriptor.data(), m_descriptors.constData() + n * kDescriptorBytes,
                    kDescriptorBytes);
    else
        return false;
    const uchar* d = found.descriptor.data();
    // The descriptor holds only a time within a day, so the day is taken from t.
    const quint64 day = t.nanoseconds() - t.nanoseconds() % kDayNs;
    const quint64 plus = day + ticksToNanoseconds(qFromLittleEndian<quint32>(d + 6));
    if (plus < kBiasNs)
        return false;
    quint64 start = plus - kBiasNs + quint64(qFromLittleEndian<quint16>(d + 10)) * kFractionNs;
    const quint32 rate = Vtl15CestTransientsStorageWriter::sampleRate(d[12]);
    const quint64 samples = qFromLittleEndian<quint16>(d + 13);
    // 5000 samples at rate code 2 (1000000 per second) last 5000000 ns. An unknown rate code gives
    // no duration, and the end then equals the start.
    const quint64 duration = rate == 0 ? 0 : samples * kSecondNs / rate;
    const quint64 end = start + duration;
    // The end rebuilt from the descriptor must fall on the same tick as the index key, otherwise
    // the two do not describe the same transient on this day.
    if (start == 0 || end == 0 || ticksToNanoseconds(nanosecondsToTicks(end)) != key.nanoseconds())
        return false;
    if (end < start) {
        qWarning() << " rFrom:" << Vtl15CmtDateTime(start) << ">"
                   << " rTo:" << Vtl15CmtDateTime(end);
        start = end;
    }
    found.start = start;
    found.end = end;
    const int bit = maskBit(quint8(valueType.channel()));
    // Both ends of the range count as inside. The test for bit >= 0 must stay before the shift,
    // since maskBit() gives -1 for an unknown channel code.
    return start <= t.nanoseconds() && t.nanoseconds() <= end && bit >= 0
        && ((d[21] >> bit) & 1) != 0;
}

bool Vtl15CestTransientReader::isAvailable(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t)
{
    Found found;
    return findTransient(valueType, t, found);
}

Vtl15SmgrDots Vtl15CestTransientReader::read(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t,
                                             bool)
{
    Vtl15SmgrDots points;
    Found found;
    if (!findTransient(valueType, t, found))
        return points;
    const uchar* d = found.descriptor.data();
    // Kind 1 stores signed bytes and kind 2 signed 16-bit words; other kinds give no dots.
    const quint64 width = d[0] == 1 ? 1 : d[0] == 2 ? 2 : 0;
    if (width == 0 || found.start == 0 || found.end == 0 || !m_samples)
        return points;
    const quint64 samples = qFromLittleEndian<quint16>(d + 13);
    const int bit = maskBit(quint8(valueType.channel()));
    // Channel runs lie one after another in mask order, with no gap for an unrecorded channel.
    // With mask 1011 and channel code 3 (bit 3), two recorded channels lie below, so its run is
    // the third.
    const quint64 channelIndex = quint64(qPopulationCount(quint8(d[21] & ((1u << bit) - 1))));
    const quint64 bytes = samples * width;
    const quint64 position = qFromLittleEndian<quint64>(d + 22) + channelIndex * bytes;
    // Comparing with the remaining size avoids overflow in position + bytes. Refusing zero bytes
    // also keeps the division by samples below from dividing by zero.
    if (bytes == 0 || position > m_samples->size() || bytes > m_samples->size() - position)
        return points;
    const uchar* data = m_samples->mapRead(position, bytes);
    if (!data)
        return points;
    // Steps of a tenth of a nanosecond, so that sample i lies at S + i × (E - S) / samples and
    // the last one at E, whatever the number of samples.
    const double step10 = std::trunc(double(found.end - found.start) * 10.0 / double(samples));
    const float scale = floatAt(d + 2);
    points.reserve(int(samples));
    for (quint64 i = 1; i <= samples; ++i) {
        const double raw = width == 1 ? double(qint8(data[i - 1]))
                                      : double(qFromLittleEndian<qint16>(data + 2 * (i - 1)));
        Vtl15SmgrDot dot;
        // Three samples at 10000000 per second span 300 ns: step10 is 1000 and the dots lie at
        // 100, 200 and 300 ns after the start.
        dot.x = qint64(found.start + quint64(std::trunc(std::trunc(step10 * double(i)) / 10.0)));
        dot.y = double(scale) * raw;
        points.append(dot);
    }
    // The data pointer must not be used after this point; every early return above leaves before a
    // mapping exists.
    m_samples->unmapRead(data);
    return points;
}

} // namespace Vtl15
