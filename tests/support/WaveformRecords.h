#pragma once

#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CmtDateTime.h"

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtTest/QTest>

#include <cstring>
#include <memory>

namespace VtlTest {

// Synthetic analyzer waveform records and a fresh archive for the waveform writer tests. Times
// are given as offsets from the import base, 2024-01-01 00:00 UTC; the records carry them as
// ticks of 100 us biased by 2^31.
struct WaveformRecords
{
    static constexpr quint64 kBaseNs = 1704067200ull * 1000 * 1000 * 1000;
    static constexpr quint64 kTickNs = 100000;
    static constexpr quint32 kTicksPerDay = 864000000u;

    QTemporaryDir folder;
    std::unique_ptr<Vtl15::Vtl15CeaArchiverTRVAR20> archive;

    WaveformRecords()
        : archive(new Vtl15::Vtl15CeaArchiverTRVAR20)
    {
        archive->create(folder.filePath(QStringLiteral("waves.trvar20")), 4);
    }

    static Vtl15::Vtl15CmtDateTime base() { return Vtl15::Vtl15CmtDateTime(kBaseNs); }
    // The instant `ticks` after the base.
    static Vtl15::Vtl15CmtDateTime at(quint64 ticks)
    {
        return Vtl15::Vtl15CmtDateTime(kBaseNs + ticks * kTickNs);
    }
    static quint32 biased(quint64 ticks) { return quint32(ticks + (quint64(1) << 31)); }

    // Writes the value little-endian at `at` of a record made long enough for it. The bytes go
    // through replace() with their length, where the compiler sees the bound (an instrumented
    // build warned of a write through data() + at that it could not prove in bounds).
    template <typename T>
    static void putLittleEndian(QByteArray& bytes, int at, T value)
    {
        const T stored = qToLittleEndian(value);
        const int width = int(sizeof stored);
        QVERIFY2(at >= 0 && at <= bytes.size() - width, "a record field beyond the record");
        bytes.replace(at, width, reinterpret_cast<const char*>(&stored), width);
    }
    static void putU16(QByteArray& bytes, int at, quint16 value)
    {
        putLittleEndian(bytes, at, value);
    }
    static void putU32(QByteArray& bytes, int at, quint32 value)
    {
        putLittleEndian(bytes, at, value);
    }
    static void putU64(QByteArray& bytes, int at, quint64 value)
    {
        putLittleEndian(bytes, at, value);
    }
    static void putFloat(QByteArray& bytes, int at, float value)
    {
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        putU32(bytes, at, bits);
    }
    static const uchar* data(const QByteArray& bytes)
    {
        return reinterpret_cast<const uchar*>(bytes.constData());
    }

    // RMS record: 20-byte header, then one lead per channel and 2 values per period and channel
    // (value j of channel c is 100 × c + j).
    static QByteArray rms(quint64 startTicks, quint64 endTicks, quint8 channels, quint16 periods,
                          float voltageScale = 0.5f, float currentScale = 0.25f)
    {
        const int a = qPopulationCount(channels);
        const int c = qPopulationCount(periods);
        QByteArray bytes(20 + 2 * a + 4 * a * c, '\0');
        bytes[0] = char(0x5A);
        putFloat(bytes, 1, voltageScale);
        putFloat(bytes, 5, currentScale);
        putU32(bytes, 9, biased(startTicks));
        putU32(bytes, 13, biased(endTicks));
        bytes[17] = char(channels);
        putU16(bytes, 18, periods);
        for (int ch = 0; ch < a; ++ch) {
            putU16(bytes, 20 + 2 * ch, quint16(ch + 1));
            for (int j = 0; j < 2 * c; ++j)
                putU16(bytes, 20 + 2 * a + (ch * 2 * c + j) * 2, quint16(100 * ch + j));
        }
        return bytes;
    }

    // Oscillogram record: 12-byte header, a scale per channel (1 + channel index), then 256 bytes
    // per period and channel, filled with the channel index.
    static QByteArray oscillogram(quint64 startTicks, quint64 endTicks, quint8 channels,
                                  quint16 periods)
    {
        const int a = qPopulationCount(channels);
        const int p = qPopulationCount(quint16(periods & 0xFFFC));
        QByteArray bytes(12 + 4 * a + a * p * 256, '\0');
        bytes[0] = char(0x08);
        bytes[1] = char(channels);
        putU16(bytes, 2, periods);
        putU32(bytes, 4, biased(startTicks));
        putU32(bytes, 8, biased(endTicks));
        for (int ch = 0; ch < a; ++ch) {
            putFloat(bytes, 12 + 4 * ch, float(ch + 1));
            bytes.replace(12 + 4 * a + ch * p * 256, p * 256, QByteArray(p * 256, char(ch)));
        }
        return bytes;
    }

    // Control-signal record: 17-byte header, count samples 1000 + i.
    static QByteArray signal(quint8 set, quint8 phase, quint64 startTicks, quint64 endTicks,
                             quint16 count, float scale = 0.125f)
    {
        QByteArray bytes(17 + 2 * count, '\0');
        bytes[0] = char(0x11);
        putFloat(bytes, 1, scale);
        bytes[5] = char(phase);
        bytes[6] = char(set);
        putU32(bytes, 7, biased(startTicks));
        putU32(bytes, 11, biased(endTicks));
        putU16(bytes, 15, count);
        for (int i = 0; i < count; ++i)
            putU16(bytes, 17 + 2 * i, quint16(1000 + i));
        return bytes;
    }

    // Transient record: 22-byte header, the channels of the mask one after another, sample i of
    // the k-th recorded channel 10 × k + i (kind 1: 8-bit, else 16-bit).
    static QByteArray transient(quint8 kind, quint64 startTicks, quint16 fraction, quint8 rateCode,
                                quint16 samples, quint8 mask, float scale = 2.0f)
    {
        const int channels = qPopulationCount(quint8(mask & 0x0F));
        const int width = kind == 1 ? 1 : 2;
        QByteArray bytes(22 + channels * samples * width, '\0');
        bytes[0] = char(kind);
        bytes[1] = char(0x42);
        putFloat(bytes, 2, scale);
        putU32(bytes, 6, biased(startTicks));
        putU16(bytes, 10, fraction);
        bytes[12] = char(rateCode);
        putU16(bytes, 13, samples);
        putU16(bytes, 15, 0x1234);
        putFloat(bytes, 17, 7.5f);
        bytes[21] = char(mask);
        for (int k = 0; k < channels; ++k) {
            for (int i = 0; i < samples; ++i) {
                const int at = 22 + (k * samples + i) * width;
                if (width == 1)
                    bytes[at] = char(10 * k + i);
                else
                    putU16(bytes, at, quint16(10 * k + i));
            }
        }
        return bytes;
    }
};

} // namespace VtlTest
