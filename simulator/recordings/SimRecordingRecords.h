#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Vtl {

// The records of an analyzer's recording files, byte for byte as the import reads them (all
// little-endian). Times are 100 us ticks of the file's day: "biased" fields hold ticks + 2^31,
// kAbsent (0xFFFFFFFF) for a time that is not in the file's day.
class SimRecordingRecords
{
public:
    static constexpr quint32 kAbsent = 0xFFFFFFFFu;
    static constexpr quint32 kBias = 0x80000000u;
    static constexpr quint32 kTicksPerDay = 864000000u;
    static constexpr int kVovV1Bytes = 26;
    static constexpr int kVovV2Bytes = 30;
    static constexpr int kPqaV45HeaderBytes = 24;
    static constexpr int kPqaV2HeaderBytes = 23;

    // Ticks of ms (milliseconds since 1970) after the midnight of dayStartMs, biased.
    static quint32 biased(qint64 ms, qint64 dayStartMs);

    struct Event
    {
        quint8 group = 0;
        quint8 measureType = 0;
        quint8 channel = 0;
        quint8 value = 0;
        // 2 for an event whose begin and end lie in the file's day.
        quint8 spanKind = 2;
        // Ticks of the day (not biased), or kAbsent.
        quint32 beginTicks = kAbsent;
        quint32 endTicks = kAbsent;
        float extreme = 0.0f;
        float average = 0.0f;
        float trigger = 0.0f;
    };
    // The 30-byte event record (biased times) and the 26-byte one of the R26 family (plain ticks).
    static QByteArray vovV2(const Event& event);
    static QByteArray vovV1(const Event& event);

    // An oscillogram record: "WA", length, format 2, then the body: flags, channel mask, period
    // word, biased start and end, one scale per set mask bit, the samples as given.
    static QByteArray ruv(quint8 flags, quint8 channelMask, quint16 periodWord, quint32 start,
                          quint32 end, const QVector<float>& scales, const QByteArray& samples);
    // An RMS record: "RM", length, type (1 to 3), flags, the voltage and current scales, biased
    // start and end, the channel mask (byte 22, non-zero) and the period mask (bytes 23-24,
    // non-zero), body: one 16-bit lead word per channel, then each channel's 16-bit values, two
    // per period of the mask.
    static QByteArray pqr(quint8 type, quint8 flags, float factor1, float factor2, quint32 start,
                          quint32 end, quint8 channelMask, quint16 periodMask,
                          const QByteArray& body);
    // A control-signal record: "MS", length, type (1 or 2), flags, the signal frequency, the
    // channel (below 4), biased start and end, body.
    static QByteArray pqs(quint8 type, quint8 flags, float frequencyHz, quint8 channel,
                          quint32 start, quint32 end, const QByteArray& body);
    // A transient record: "TR", 32-bit length, type (1: 8-bit samples, 2: 16-bit), flags, a factor, biased start, the
    // sampling-frequency code (0 10 MHz, 1 5 MHz, 2 1 MHz, 3 500 kHz, 4 100 kHz), the sample
    // count, the channel mask (byte 27, non-zero), body.
    static QByteArray pqt(quint8 type, quint8 flags, float factor, quint32 start,
                          quint8 frequencyCode, quint16 samples, quint8 channelMask,
                          const QByteArray& body);
    // An aggregate block of version 4 or 5: "AG", the block length (header and payload), the
    // version, flags, the stored averaging code (byte 7), biased start and end (16, 20), then the
    // payload. The block's columns are counted from byte 5 on; the payload follows byte 23.
    static QByteArray pqaV45(quint8 version, quint8 flags, quint8 averagingCode, quint32 start,
                             quint32 end, const QByteArray& payload);
    // An aggregate block of version 2 or 3 (23-byte header): "AG", the block length, the
    // version, flags, the stored averaging code (byte 6), biased start and end (15, 19), then the
    // payload.
    static QByteArray pqaV2(quint8 version, quint8 flags, quint8 averagingCode, quint32 start,
                            quint32 end, const QByteArray& payload);

    static void putU16(QByteArray& bytes, int at, quint16 value);
    static void putU32(QByteArray& bytes, int at, quint32 value);
    static void putFloat(QByteArray& bytes, int at, float value);
};

} // namespace Vtl
