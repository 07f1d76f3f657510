/*
 * Splits control-signal records between two sets and hands each set to a sub-file writer of its
 * own. A counting pass comes first, since each writer is created in endData() with the exact byte
 * total of its set as its limit. The samples of a set must then all be appended before its first
 * descriptor, because that descriptor ends the writer's data pass. m_state holds the order: 0 new,
 * 1 counting, 2 appending, 3 finished; a call in the wrong state is refused.
 */
#include "Vtl15CestSignalsStorageWriter.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <cstring>

namespace Vtl15 {

// The entries of one set, written by the common waveform design.
class Vtl15CestSignalsStorageWriter::SetWriter final : public WaveformSubFileWriter
{
public:
    SetWriter(Vtl15CeaArchiverTRVAR20& archive, quint64 dataLimit, int set)
        : WaveformSubFileWriter(archive, dataLimit, layoutOf(set))
    {
    }

    static Layout layoutOf(int set)
    {
        Layout layout;
        layout.headerBytes = kHeaderBytes;
        layout.descriptorBytes = kDescriptorBytes;
        layout.dataEntry = QStringLiteral("S/D%1").arg(set);
        layout.descriptorEntry = QStringLiteral("S/M%1").arg(set);
        layout.indexEntry = QStringLiteral("S/B%1").arg(set);
        // The two tick offsets refer to the 17-byte record header: the start tick fills bytes 7 to
        // 10 and the key tick bytes 11 to 14.
        layout.keyTickOffset = 11;
        layout.startTickOffset = 7;
        return layout;
    }

protected:
    bool expectedPayload(const uchar* header, quint8, quint64& bytes) const override
    {
        // Header bytes 15 and 16 hold the sample count, two bytes each: a count of 500 announces
        // 1000 bytes.
        bytes = 2 * quint64(qFromLittleEndian<quint16>(header + 15));
        return true;
    }
    void buildDescriptor(const uchar* header, quint32 storedStartTick, quint64 dataPosition,
                         uchar* descriptor) const override
    {
        // The parts make up 7 + 4 + 2 + 8 = 21 bytes. The key tick is not copied, so the sample
        // count moves from header byte 15 to descriptor byte 11. Vtl15CestSignalsReader reads the
        // scale, phase, tick, count and position at these offsets, so both must change together.
        std::memcpy(descriptor, header, 7);
        qToLittleEndian<quint32>(storedStartTick, descriptor + 7);
        std::memcpy(descriptor + 11, header + 15, 2);
        qToLittleEndian<quint64>(dataPosition, descriptor + 13);
    }
};

Vtl15CestSignalsStorageWriter::Vtl15CestSignalsStorageWriter(Vtl15CeaArchiverTRVAR20& archive,
                                                             quint64 dataLimit)
    : m_archive(archive)
    , m_dataLimit(dataLimit)
{
}

Vtl15CestSignalsStorageWriter::~Vtl15CestSignalsStorageWriter() = default;

int Vtl15CestSignalsStorageWriter::setOf(const uchar* record, quint64 recordSize)
{
    if (!record || recordSize < quint64(kHeaderBytes))
        return -1;
    // Maps set number 1 or 2 to array index 0 or 1; -1 makes the callers pass over the record with
    // Status_Ok.
    return record[6] == 1 ? 0 : record[6] == 2 ? 1 : -1;
}

quint64 Vtl15CestSignalsStorageWriter::recordCount(int set) const
{
    return set == 1 || set == 2 ? m_sets[std::size_t(set - 1)].records : 0;
}

Status Vtl15CestSignalsStorageWriter::beginData()
{
    if (m_state != 0)
        return Status_OperationInvalid;
    if (m_dataLimit == 0)
        return Status_ArgumentInvalid;
    m_state = 1;
    return Status_Ok;
}

Status Vtl15CestSignalsStorageWriter::countRecord(Vtl15CmtDateTime importBase, const uchar* record,
                                                  quint64 recordSize)
{
    Q_UNUSED(importBase)
    if (m_state != 1)
        return Status_OperationInvalid;
    // A null record passes this test and is then ignored through setOf(), while a short one is an
    // error here. The append passes do not repeat this check and skip a short record.
    if (record && recordSize < quint64(kHeaderBytes)) {
        qWarning() << "Record shorter than its header:" << recordSize
                   << "status:" << Status_ArgumentInvalid;
        return Status_ArgumentInvalid;
    }
    const int set = setOf(record, recordSize);
    if (set < 0)
        return Status_Ok;
    // This cannot wrap below 0, as setOf() has already turned away records shorter than the
    // header.
    const quint64 payload = recordSize - kHeaderBytes;
    const quint64 expected = 2 * quint64(qFromLittleEndian<quint16>(record + 15));
    if (payload != expected) {
        qWarning() << "Invalid data size:" << payload << "expected" << expected;
        return Status_ArgumentInvalid;
    }
    Set& s = m_sets[std::size_t(set)];
    // The limit applies to each set by itself, not to their sum. A refused record leaves the
    // totals unchanged.
    if (s.bytes + payload > m_dataLimit) {
        qWarning() << "Invalid data position";
        return Status_NoResources;
    }
    ++s.records;
    s.bytes += payload;
    return Status_Ok;
}

Status Vtl15CestSignalsStorageWriter::endData()
{
    if (m_state != 1)
        return Status_OperationInvalid;
    for (int i = 0; i < 2; ++i) {
        Set& s = m_sets[std::size_t(i)];
        // A set without records gets no writer, so no entries are begun for it.
        if (s.records == 0)
            continue;
        s.writer = std::make_unique<SetWriter>(m_archive, s.bytes, i + 1);
        const Status status = s.writer->beginData();
        if (status != Status_Ok)
            return status;
    }
    m_state = 2;
    return Status_Ok;
}

Status Vtl15CestSignalsStorageWriter::appendData(Vtl15CmtDateTime importBase, const uchar* record,
                                                 quint64 recordSize)
{
    if (m_state != 2)
        return Status_OperationInvalid;
    const int set = setOf(record, recordSize);
    if (set < 0)
        return Status_Ok;
    SetWriter* writer = m_sets[std::size_t(set)].writer.get();
    // A missing writer means that no record of this set was counted, so the passes did not see the
    // same records.
    return writer ? writer->appendData(importBase, record, recordSize) : Status_OperationError;
}

Status Vtl15CestSignalsStorageWriter::appendDescriptor(Vtl15CmtDateTime importBase,
                                                       const uchar* record, quint64 recordSize)
{
    if (m_state != 2)
        return Status_OperationInvalid;
    const int set = setOf(record, recordSize);
    if (set < 0)
        return Status_Ok;
    SetWriter* writer = m_sets[std::size_t(set)].writer.get();
    if (!writer)
        return Status_OperationError;
    // The first descriptor of a set closes its data pass; later ones find the writer past state 1
    // and go straight on.
    if (writer->state() == 1) {
        const Status status = writer->endData();
        if (status != Status_Ok)
            return status;
    }
    return writer->appendDescriptor(importBase, record, recordSize);
}

Status Vtl15CestSignalsStorageWriter::finish()
{
    if (m_state != 2)
        return Status_OperationInvalid;
    for (Set& s : m_sets) {
        if (!s.writer)
            continue;
        // A writer is still in its data pass here if no descriptor was appended for its set; that
        // pass has to end before finish().
        if (s.writer->state() == 1) {
            const Status status = s.writer->endData();
            if (status != Status_Ok)
                return status;
        }
        const Status status = s.writer->finish();
        if (status != Status_Ok)
            return status;
    }
    // Reached when both sets have finished without error. From here on the passes are refused,
    // while recordCount() still answers.
    m_state = 3;
    return Status_Ok;
}

} // namespace Vtl15
