/*
 * Gives the common sub-file writer what is particular to RMS records: the entry names and header
 * offsets, the payload size a header announces, and how a 20-byte header becomes a 24-byte
 * descriptor.
 */
#include "Vtl15CestRMSStorageWriter.h"

#include <QtCore/QtEndian>

#include <cstring>

namespace Vtl15 {

namespace {

WaveformSubFileWriter::Layout rmsLayout()
{
    WaveformSubFileWriter::Layout layout;
    layout.headerBytes = Vtl15CestRMSStorageWriter::kHeaderBytes;
    layout.descriptorBytes = Vtl15CestRMSStorageWriter::kDescriptorBytes;
    layout.dataEntry = QStringLiteral("R/D1");
    layout.descriptorEntry = QStringLiteral("R/M1");
    layout.indexEntry = QStringLiteral("R/B1");
    layout.keyTickOffset = 13;
    layout.startTickOffset = 9;
    return layout;
}

} // namespace

Vtl15CestRMSStorageWriter::Vtl15CestRMSStorageWriter(Vtl15CeaArchiverTRVAR20& archive,
                                                     quint64 dataLimit)
    : WaveformSubFileWriter(archive, dataLimit, rmsLayout())
{
}

bool Vtl15CestRMSStorageWriter::expectedPayload(const uchar* header, quint8 recordKind,
                                                quint64& bytes) const
{
    const quint64 channels = quint64(qPopulationCount(quint8(header[17])));
    if (recordKind == kValueCountKind) {
        // With 3 channels and 10 values this gives 2 × (3 + 30 + 10) = 86 bytes.
        const quint64 values = header[18];
        bytes = 2 * (channels + channels * values + values);
    } else {
        const quint64 periods = quint64(qPopulationCount(qFromLittleEndian<quint16>(header + 18)));
        // Each channel has two 16-bit values per period whose mask bit is set: 3 channels and 12
        // periods give 6 + 144 = 150 bytes.
        bytes = 2 * channels + 4 * channels * periods;
    }
    return true;
}

void Vtl15CestRMSStorageWriter::buildDescriptor(const uchar* header, quint32 storedStartTick,
                                                quint64 dataPosition, uchar* descriptor) const
{
    // The parts fill the descriptor without gaps: 9 + 4 + 3 + 8 = 24 bytes. Header bytes 13 to 16,
    // the key tick, are not copied, so the channel byte and the two after it move from 17 to 13.
    std::memcpy(descriptor, header, 9);
    qToLittleEndian<quint32>(storedStartTick, descriptor + 9);
    std::memcpy(descriptor + 13, header + 17, 3);
    qToLittleEndian<quint64>(dataPosition, descriptor + 16);
}

} // namespace Vtl15
