/*
 * Writes one kind of waveform into an archive in two passes over the same records. The first pass
 * runs from beginData through appendData to endData: it streams the samples and collects the index
 * keys. endData then sizes the descriptor and index entries from those keys, and the second pass,
 * appendDescriptor up to finish, fills them. m_state enforces this order, and the virtual hooks
 * supply what differs per kind. Both passes add up payload sizes separately, so the records must
 * come in the same order each time.
 */
#include "WaveformSubFileWriter.h"

#include "Vtl15CeaArchiverTRVAR20.h"
#include "WaveformsLogging.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <cstring>

namespace Vtl15 {

namespace {

constexpr quint64 kDayNs = 86400ull * 1000 * 1000 * 1000;
// The samples are written back to the archive in pieces of this size.
constexpr quint64 kDataChunkBytes = 1024 * 1024;

} // namespace

WaveformSubFileWriter::WaveformSubFileWriter(Vtl15CeaArchiverTRVAR20& archive, quint64 dataLimit,
                                             const Layout& layout)
    : m_archive(archive)
    , m_dataLimit(dataLimit)
    , m_layout(layout)
{
}

WaveformSubFileWriter::~WaveformSubFileWriter()
{
    // Covers a writer dropped before finish, when the descriptor mapping or the index writer may
    // still be held.
    release();
}

void WaveformSubFileWriter::release()
{
    if (m_dataWriter)
        m_dataWriter->finish();
    m_dataWriter.reset();
    // The mapping is returned through the storage that made it, and only if finish has not already
    // cleared the pointer.
    if (m_descriptorBuffer && m_descriptors)
        m_descriptors->unmapWrite(m_descriptorBuffer);
    m_descriptorBuffer = nullptr;
    m_indexWriter.reset();
}

Vtl15CmtDateTime WaveformSubFileWriter::tickInstant(Vtl15CmtDateTime importBase, quint32 tick)
{
    // The sum is formed before the bias is taken off, so the unsigned subtraction cannot wrap. A
    // tick of 2^31 gives the import base itself, and 2^31 + 10000 gives one second later.
    const quint64 plus = importBase.nanoseconds() + ticksToNanoseconds(tick);
    const quint64 bias = ticksToNanoseconds(kTickBias);
    return plus < bias ? Vtl15CmtDateTime() : Vtl15CmtDateTime(plus - bias);
}

quint32 WaveformSubFileWriter::rebasedStartTick(Vtl15CmtDateTime importBase,
                                                Vtl15CmtDateTime keyInstant, quint32 startTick)
{
    // Both instants are cut to whole UTC days before subtracting, so the time of day plays no
    // part. With a midnight import base and a key on the day before, days is 1: a start one hour
    // before the base, 2^31 - 36000000, becomes 2^31 + 828000000, which is 23 hours into the key's
    // day.
    const qint64 days =
        qint64(importBase.nanoseconds() / kDayNs) - qint64(keyInstant.nanoseconds() / kDayNs);
    return quint32(qint64(startTick) + days * qint64(kTicksPerDay));
}

Vtl15CmtDateTime WaveformSubFileWriter::keyInstant(Vtl15CmtDateTime importBase,
                                                   const uchar* header) const
{
    return tickInstant(importBase, qFromLittleEndian<quint32>(header + m_layout.keyTickOffset));
}

Status WaveformSubFileWriter::checkRecord(const uchar* record, quint64 recordSize,
                                          quint8 recordKind, quint64& payload, bool log) const
{
    // This must precede the subtraction below, which would wrap for a short record, and
    // expectedPayload, which reads header fields.
    if (recordSize < quint64(m_layout.headerBytes)) {
        if (log)
            qWarning() << "Record shorter than its header:" << recordSize
                       << "status:" << Status_ArgumentInvalid;
        return Status_ArgumentInvalid;
    }
    payload = recordSize - quint64(m_layout.headerBytes);
    quint64 expected = 0;
    // A kind whose expectedPayload returns false accepts a payload of any length.
    if (expectedPayload(record, recordKind, expected) && expected != payload) {
        if (log && logsSizeMismatch())
            qWarning() << "Invalid data size:" << payload << "expected" << expected;
        return Status_ArgumentInvalid;
    }
    return Status_Ok;
}

Status WaveformSubFileWriter::beginData()
{
    if (m_state != 0)
        return Status_OperationInvalid;
    Status status = m_archive.addEntry(m_layout.dataEntry, qint64(m_dataLimit), true);
    if (status == Status_Ok)
        status = m_archive.entry(m_layout.dataEntry, m_data);
    if (status != Status_Ok)
        return status;
    // Samples go through this writer in chunks, and the state advances only once the entry exists
    // and can be written.
    m_dataWriter = std::make_unique<CedSubFileDataStorageWriter>(m_data, kDataChunkBytes);
    m_state = 1;
    return Status_Ok;
}

Status WaveformSubFileWriter::appendData(Vtl15CmtDateTime importBase, const uchar* record,
                                         quint64 recordSize, quint8 recordKind)
{
    if (!record) {
        const Status status = nullRecordStatus();
        if (status == Status_NotFound)
            qWarning() << "Pointer for data part is NULL!";
        return status;
    }
    if (m_state != 1) {
        qWarning() << stateMessage();
        return Status_OperationInvalid;
    }
    quint64 payload = 0;
    const Status checked = checkRecord(record, recordSize, recordKind, payload, true);
    if (checked != Status_Ok)
        return checked;
    // The payload must fit both the requested limit and the size the entry really has; one ending
    // exactly at the limit is accepted.
    if (m_dataPosition + payload > m_dataLimit || m_dataPosition + payload > m_data->size()) {
        qWarning() << "Invalid data position";
        return Status_NoResources;
    }
    // A record with a header and no samples skips the copy but still gets a key, and later a
    // descriptor.
    if (payload > 0) {
        // The writer's position is the data position: every payload goes through it.
        const Status mapped = m_dataWriter ? m_dataWriter->next(payload) : Status_NoResources;
        if (mapped != Status_Ok)
            return mapped == Status_IOError ? Status_NoResources : mapped;
        std::memcpy(m_dataWriter->buffer(), record + m_layout.headerBytes, payload);
    }
    m_dataPosition += payload;

    const Vtl15CmtDateTime key = keyInstant(importBase, record);
    if (!key.isValid())
        return Status_ArgumentInvalid;
    // The index works in ticks, so the key is converted here exactly as appendDescriptor does it.
    const quint64 indexKey = ticksOf(key);
    return m_keys.add(indexKey);
}

Status WaveformSubFileWriter::endData()
{
    if (m_state != 1)
        return Status_OperationInvalid;
    if (!m_data)
        return Status_RemoveError;
    // The samples still in the writer's chunk reach the file before the entry is cut.
    Status status = m_dataWriter ? m_dataWriter->finish() : Status_Ok;
    if (status != Status_Ok)
        return status;
    // The reserve is cut to the bytes written; an entry reserved at its exact size stays.
    if (m_dataPosition != m_data->size())
        status = m_archive.resizeLastEntryStorage(m_data, qint64(m_dataPosition));
    if (status != Status_Ok)
        return status;
    // Set ahead of the remaining steps; each failure below puts the state back to 1, so
    // appendDescriptor is refused.
    m_state = 2;
    if (m_keys.keyCount() == 0)
        return Status_Ok; // no records: no descriptors and no index
    const quint64 descriptorBytes = m_keys.keyCount() * quint64(m_layout.descriptorBytes);
    // The cut above goes through resizeLastEntryStorage, so it has to be done before this entry is
    // added behind the samples.
    status = m_archive.addEntry(m_layout.descriptorEntry, qint64(descriptorBytes), true);
    if (status == Status_Ok)
        status = m_archive.entry(m_layout.descriptorEntry, m_descriptors);
    if (status != Status_Ok) {
        m_state = 1;
        return status;
    }
    // One mapping spans the whole descriptor table and stays open until finish or release.
    m_descriptorBuffer = m_descriptors->mapWrite(0, descriptorBytes);
    if (!m_descriptorBuffer) {
        m_state = 1;
        return Status_NoResources;
    }
    status = m_archive.addEntry(m_layout.indexEntry, qint64(m_keys.requiredBytes()), true);
    if (status == Status_Ok)
        status = m_archive.entry(m_layout.indexEntry, m_index);
    if (status == Status_Ok && (!m_index || m_index->size() == 0))
        status = Status_NoResources;
    if (status == Status_Ok) {
        // The index writer needs the final group and key counts, which is why the keys are
        // gathered in a pass of their own.
        m_indexWriter =
            std::make_unique<CebBirchWriter>(m_index, m_keys.groupCount(), m_keys.keyCount());
        status = m_indexWriter->begin();
    }
    if (status != Status_Ok)
        m_state = 1;
    return status;
}

Status WaveformSubFileWriter::appendDescriptor(Vtl15CmtDateTime importBase, const uchar* record,
                                               quint64 recordSize, quint8 recordKind)
{
    if (m_state != 2 || !record)
        return Status_OperationInvalid;
    quint64 payload = 0;
    // Logging is off because appendData already reported mismatches for the same records.
    const Status checked = checkRecord(record, recordSize, recordKind, payload, false);
    if (checked != Status_Ok)
        return checked;
    // The mapped table has one slot per collected key: with three keys, slots 0 to 2 are filled
    // and a fourth record is refused.
    if (!m_indexWriter || m_descriptorCount >= m_keys.keyCount())
        return Status_OperationError;
    const Vtl15CmtDateTime key = keyInstant(importBase, record);
    if (!key.isValid())
        return Status_ArgumentInvalid;
    // The index takes the key first, so a refusal leaves the descriptor count and data position
    // unchanged.
    const Status added = m_indexWriter->add(ticksOf(key));
    if (added != Status_Ok)
        return added;
    const quint32 start = qFromLittleEndian<quint32>(record + m_layout.startTickOffset);
    buildDescriptor(record, rebasedStartTick(importBase, key, start), m_descriptorDataPosition,
                    m_descriptorBuffer + m_descriptorCount * quint64(m_layout.descriptorBytes));
    ++m_descriptorCount;
    // Payloads of 100, 50 and 80 bytes give descriptors the positions 0, 100 and 150, matching
    // where appendData put the samples.
    m_descriptorDataPosition += payload;
    return Status_Ok;
}

Status WaveformSubFileWriter::finish()
{
    if (m_state != 2)
        return Status_OperationInvalid;
    if (m_keys.keyCount() == 0) {
        m_state = 3;
        return Status_Ok;
    }
    if (!m_data || !m_descriptors || !m_index || !m_indexWriter || !m_descriptorBuffer)
        return Status_RemoveError;
    Status status = m_descriptors->unmapWrite(m_descriptorBuffer);
    // Cleared even if unmapping failed, so release does not unmap the same buffer again.
    m_descriptorBuffer = nullptr;
    // The index is ended whatever the unmapping returned; the earlier error is the one reported.
    const Status ended = m_indexWriter->end();
    m_indexWriter.reset();
    if (status == Status_Ok)
        status = ended;
    if (status == Status_Ok)
        m_state = 3;
    return status;
}

} // namespace Vtl15
