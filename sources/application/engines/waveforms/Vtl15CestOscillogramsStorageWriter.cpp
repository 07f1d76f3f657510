/*
 * Supplies what is particular to oscillograms in the shared sub-file writer: where the ticks lie
 * in the header, how large the payload must be and how a descriptor is put together.
 */
#include "Vtl15CestOscillogramsStorageWriter.h"

#include "Vtl15CeimRUVRecordHeader.h"

#include <QtCore/QtEndian>

#include <cstring>

namespace Vtl15 {

namespace {

WaveformSubFileWriter::Layout entryLayout()
{
    WaveformSubFileWriter::Layout layout;
    layout.headerBytes = Vtl15CestOscillogramsStorageWriter::kHeaderBytes;
    layout.descriptorBytes = Vtl15CestOscillogramsStorageWriter::kDescriptorBytes;
    layout.dataEntry = QStringLiteral("O/D1");
    layout.descriptorEntry = QStringLiteral("O/M1");
    layout.indexEntry = QStringLiteral("O/B1");
    // The end tick becomes the index key, so a record is found by its end; the descriptor holds
    // only the start tick.
    layout.keyTickOffset = 8;
    layout.startTickOffset = 4;
    return layout;
}

} // namespace

Vtl15CestOscillogramsStorageWriter::Vtl15CestOscillogramsStorageWriter(
    Vtl15CeaArchiverTRVAR20& archive, quint64 dataLimit, const WaveformLayout& layout)
    : WaveformSubFileWriter(archive, dataLimit, entryLayout())
    , m_layout(layout)
{
}

bool Vtl15CestOscillogramsStorageWriter::expectedPayload(const uchar* header, quint8,
                                                         quint64& bytes) const
{
    const Vtl15CeimRUVRecordHeader view(header);
    const quint64 channels = view.channelCount();
    const quint16 periodMask = qFromLittleEndian<quint16>(header + 2);
    // Four channels with 320 samples in the masked periods need 16 + 1280 = 1296 bytes.
    bytes = 4 * channels + channels * samplesInMask(m_layout, periodMask);
    return true;
}

void Vtl15CestOscillogramsStorageWriter::buildDescriptor(const uchar* header,
                                                         quint32 storedStartTick,
                                                         quint64 dataPosition,
                                                         uchar* descriptor) const
{
    // Flags, channel mask and period mask keep their little-endian bytes, so they need no
    // conversion.
    std::memcpy(descriptor, header, 4);
    // The tick is taken from the argument, not from the header, so the two may differ.
    qToLittleEndian<quint32>(storedStartTick, descriptor + 4);
    qToLittleEndian<quint64>(dataPosition, descriptor + 8);
}

} // namespace Vtl15
