/*
 * Assembles recording-file records in memory: each builder starts from zeroed bytes with a
 * two-letter signature, sets fields at fixed offsets through the put helpers and adds the variable
 * part, if it has one. Offsets that a builder does not set stay zero. Start and end times are
 * stored as given, so callers bias them first; of the event builders, vovV2() adds the bias itself
 * and vovV1() stores plain ticks.
 */
#include "SimRecordingRecords.h"

#include <QtCore/QtEndian>

#include <cstring>

namespace Vtl {

namespace {

constexpr qint64 kTicksPerMs = 10;
constexpr qint64 kMsPerDay = 86400000;

QByteArray withSignature(const char* signature, int size)
{
    QByteArray bytes(size, '\0');
    bytes[0] = signature[0];
    bytes[1] = signature[1];
    return bytes;
}

} // namespace

quint32 SimRecordingRecords::biased(qint64 ms, qint64 dayStartMs)
{
    // Rounds down to a whole day, so any moment of the day can be passed. One second after
    // midnight gives 10000 ticks, stored as 0x80002710; one millisecond before it gives
    // 0x7FFFFFF6, so the order holds across midnight.
    const qint64 midnight = dayStartMs - dayStartMs % kMsPerDay;
    return quint32(quint64((ms - midnight) * kTicksPerMs) + kBias);
}

// Overwrites in place and never grows the array: both bytes from at on must already exist.
void SimRecordingRecords::putU16(QByteArray& bytes, int at, quint16 value)
{
    qToLittleEndian<quint16>(value, bytes.data() + at);
}

void SimRecordingRecords::putU32(QByteArray& bytes, int at, quint32 value)
{
    qToLittleEndian<quint32>(value, bytes.data() + at);
}

void SimRecordingRecords::putFloat(QByteArray& bytes, int at, float value)
{
    // Copies the bit pattern instead of converting the value: 1.0f is stored as 00 00 80 3F.
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    putU32(bytes, at, bits);
}

QByteArray SimRecordingRecords::vovV2(const Event& event)
{
    QByteArray bytes = withSignature("EV", kVovV2Bytes);
    putU16(bytes, 2, kVovV2Bytes);
    bytes[5] = char(event.group);
    bytes[6] = char(event.measureType);
    bytes[7] = char(event.channel);
    bytes[8] = char(event.value);
    bytes[9] = char(event.spanKind);
    // Adding the bias to kAbsent would wrap to 0x7FFFFFFF, which no longer reads as absent.
    const auto biasedTicks = [](quint32 ticks) {
        return ticks == kAbsent ? kAbsent : ticks + kBias;
    };
    putU32(bytes, 10, biasedTicks(event.beginTicks));
    putU32(bytes, 14, biasedTicks(event.endTicks));
    putFloat(bytes, 18, event.trigger);
    putFloat(bytes, 22, event.extreme);
    putFloat(bytes, 26, event.average);
    return bytes;
}

// This layout has no group and no length word, so its fields start right after the signature;
// kAbsent is stored unchanged.
QByteArray SimRecordingRecords::vovV1(const Event& event)
{
    QByteArray bytes = withSignature("EV", kVovV1Bytes);
    bytes[2] = char(event.measureType);
    bytes[3] = char(event.channel);
    bytes[4] = char(event.value);
    bytes[5] = char(event.spanKind);
    putU32(bytes, 6, event.beginTicks);
    putU32(bytes, 10, event.endTicks);
    putFloat(bytes, 14, event.trigger);
    putFloat(bytes, 18, event.extreme);
    putFloat(bytes, 22, event.average);
    return bytes;
}

QByteArray SimRecordingRecords::ruv(quint8 flags, quint8 channelMask, quint16 periodWord,
                                    quint32 start, quint32 end, const QVector<float>& scales,
                                    const QByteArray& samples)
{
    // The 12 bytes are flags, mask, period word and both times. Three scales and 100 sample bytes
    // give a body of 124 and a record of 129, with the samples from byte 29 on. The length word
    // has 16 bits, so the record must stay within 65535 bytes; the number of scales is not
    // compared with channelMask.
    const int bodyBytes = 12 + 4 * scales.size() + samples.size();
    QByteArray bytes = withSignature("WA", 5 + bodyBytes);
    putU16(bytes, 2, quint16(bytes.size()));
    bytes[4] = 2;
    bytes[5] = char(flags);
    bytes[6] = char(channelMask);
    putU16(bytes, 7, periodWord);
    putU32(bytes, 9, start);
    putU32(bytes, 13, end);
    for (int i = 0; i < scales.size(); ++i)
        putFloat(bytes, 17 + 4 * i, scales.at(i));
    std::memcpy(bytes.data() + 17 + 4 * scales.size(), samples.constData(), size_t(samples.size()));
    return bytes;
}

QByteArray SimRecordingRecords::pqr(quint8 type, quint8 flags, float factor1, float factor2,
                                    quint32 start, quint32 end, quint8 channelMask,
                                    quint16 periodMask, const QByteArray& body)
{
    QByteArray bytes = withSignature("RM", 25);
    // The length counts header and body: 40 body bytes give 65. Its 16 bits limit the body to
    // 65510 bytes.
    putU16(bytes, 2, quint16(25 + body.size()));
    bytes[4] = char(type);
    bytes[5] = char(flags);
    putFloat(bytes, 6, factor1);
    putFloat(bytes, 10, factor2);
    putU32(bytes, 14, start);
    putU32(bytes, 18, end);
    bytes[22] = char(channelMask);
    putU16(bytes, 23, periodMask);
    return bytes + body;
}

QByteArray SimRecordingRecords::pqs(quint8 type, quint8 flags, float frequencyHz, quint8 channel,
                                    quint32 start, quint32 end, const QByteArray& body)
{
    QByteArray bytes = withSignature("MS", 22);
    putU16(bytes, 2, quint16(22 + body.size()));
    bytes[4] = char(type);
    bytes[5] = char(flags);
    putFloat(bytes, 6, frequencyHz);
    bytes[10] = char(channel);
    putU32(bytes, 12, start);
    putU32(bytes, 16, end);
    return bytes + body;
}

QByteArray SimRecordingRecords::pqt(quint8 type, quint8 flags, float factor, quint32 start,
                                    quint8 frequencyCode, quint16 samples, quint8 channelMask,
                                    const QByteArray& body)
{
    QByteArray bytes = withSignature("TR", 28);
    // The length takes four bytes here, which puts the type at byte 6 instead of 4. The sample
    // count is stored as given, not derived from body.
    putU32(bytes, 2, quint32(28 + body.size()));
    bytes[6] = char(type);
    bytes[7] = char(flags);
    putFloat(bytes, 8, factor);
    putU32(bytes, 12, start);
    bytes[18] = char(frequencyCode);
    putU16(bytes, 19, samples);
    bytes[27] = char(channelMask);
    return bytes + body;
}

QByteArray SimRecordingRecords::pqaV45(quint8 version, quint8 flags, quint8 averagingCode,
                                       quint32 start, quint32 end, const QByteArray& payload)
{
    QByteArray bytes = withSignature("AG", kPqaV45HeaderBytes);
    putU16(bytes, 2, quint16(kPqaV45HeaderBytes + payload.size()));
    bytes[4] = char(version);
    bytes[5] = char(flags);
    bytes[7] = char(averagingCode);
    putU32(bytes, 16, start);
    putU32(bytes, 20, end);
    return bytes + payload;
}

// The averaging code and both times sit one byte earlier than in pqaV45(). Neither builder checks
// version, so the caller has to choose the one that fits it.
QByteArray SimRecordingRecords::pqaV2(quint8 version, quint8 flags, quint8 averagingCode,
                                      quint32 start, quint32 end, const QByteArray& payload)
{
    QByteArray bytes = withSignature("AG", kPqaV2HeaderBytes);
    putU16(bytes, 2, quint16(kPqaV2HeaderBytes + payload.size()));
    bytes[4] = char(version);
    bytes[5] = char(flags);
    bytes[6] = char(averagingCode);
    putU32(bytes, 15, start);
    putU32(bytes, 19, end);
    return bytes + payload;
}

} // namespace Vtl
