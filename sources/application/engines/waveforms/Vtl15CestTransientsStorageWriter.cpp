/*
 * Describes the transient record format to WaveformSubFileWriter: which entries to fill, how large
 * a payload must be, which instant keys the index and how a 22-byte header becomes a 30-byte
 * descriptor. The header fields keep their offsets in the descriptor, so the same byte numbers
 * serve here and in Vtl15CestTransientReader.
 */
#include "Vtl15CestTransientsStorageWriter.h"

#include <QtCore/QtEndian>

#include <array>
#include <cmath>
#include <cstring>

namespace Vtl15 {

namespace {

// Samples per second by rate code.
constexpr std::array<quint32, 5> kRates{10000000u, 5000000u, 1000000u, 500000u, 100000u};
constexpr quint64 kFractionNs = 10;
constexpr double kSecondNs = 1e9;

WaveformSubFileWriter::Layout transientLayout()
{
    WaveformSubFileWriter::Layout layout;
    layout.headerBytes = Vtl15CestTransientsStorageWriter::kHeaderBytes;
    layout.descriptorBytes = Vtl15CestTransientsStorageWriter::kDescriptorBytes;
    layout.dataEntry = QStringLiteral("T/D1");
    layout.descriptorEntry = QStringLiteral("T/M1");
    layout.indexEntry = QStringLiteral("T/B1");
    // Both offsets name the start tick at header byte 6; keyInstant() adds the fraction and
    // duration to reach the end.
    layout.keyTickOffset = 6;
    layout.startTickOffset = 6;
    return layout;
}

} // namespace

Vtl15CestTransientsStorageWriter::Vtl15CestTransientsStorageWriter(Vtl15CeaArchiverTRVAR20& archive,
                                                                   quint64 dataLimit)
    : WaveformSubFileWriter(archive, dataLimit, transientLayout())
{
}

quint32 Vtl15CestTransientsStorageWriter::sampleRate(quint8 code)
{
    // The code comes straight from a record byte, so it is checked before it indexes the table.
    // Callers treat the 0 as "no duration".
    return code < kRates.size() ? kRates[code] : 0;
}

bool Vtl15CestTransientsStorageWriter::expectedPayload(const uchar* header, quint8,
                                                       quint64& bytes) const
{
    // Three channels (mask 0111) of 1000 samples in kind 2 need 3 × 1000 × 2 = 6000 bytes. Mask
    // bits above the low four are not counted.
    const quint64 channels = quint64(qPopulationCount(quint8(header[21] & 0x0F)));
    const quint64 samples = qFromLittleEndian<quint16>(header + 13);
    bytes = channels * samples * (header[0] == 1 ? 1 : 2);
    return true;
}

Vtl15CmtDateTime Vtl15CestTransientsStorageWriter::keyInstant(Vtl15CmtDateTime importBase,
                                                              const uchar* header) const
{
    const Vtl15CmtDateTime start = tickInstant(importBase, qFromLittleEndian<quint32>(header + 6));
    if (!start.isValid())
        return start;
    const quint64 fraction = quint64(qFromLittleEndian<quint16>(header + 10)) * kFractionNs;
    const quint32 rate = sampleRate(header[12]);
    const quint64 samples = qFromLittleEndian<quint16>(header + 13);
    // 2000 samples at rate code 0 last 200000 ns. The reader repeats this sum in integers and
    // compares the result with the key, so both must agree; each rate in the table divides a
    // second into whole nanoseconds.
    const quint64 duration =
        rate == 0 ? 0 : quint64(std::trunc(double(samples) * kSecondNs / double(rate)));
    return Vtl15CmtDateTime(start.nanoseconds() + fraction + duration);
}

void Vtl15CestTransientsStorageWriter::buildDescriptor(const uchar* header, quint32 storedStartTick,
                                                       quint64 dataPosition,
                                                       uchar* descriptor) const
{
    // Bytes 0-5 and 10-21 are copied unchanged, bytes 6-9 take the re-based tick and bytes 22-29
    // the data position, which fills the 30 bytes exactly.
    std::memcpy(descriptor, header, 6);
    qToLittleEndian<quint32>(storedStartTick, descriptor + 6);
    std::memcpy(descriptor + 10, header + 10, 12);
    qToLittleEndian<quint64>(dataPosition, descriptor + 22);
}

} // namespace Vtl15
