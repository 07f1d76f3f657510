/*
 * Creates one fixed-size archive entry, maps it for writing and fills it in place. Each step runs
 * only if the one before succeeded, and the status of the final unmapping is the result of the
 * whole write.
 */
#include "MetaConfigWriter.h"

#include "ArchiveEntryNames.h"
#include "Vtl15CeaArchiverTRVAR20.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

constexpr quint64 kNanosecondsPerMicrosecond = 1000;

} // namespace

MetaConfigWriter::MetaConfigWriter(Vtl15CeaArchiverTRVAR20& archive)
    : m_archive(archive)
{
}

Status MetaConfigWriter::writeTimeRange(const Vtl15CmtDateTimeRange& range)
{
    if (m_written)
        return Status_OperationError;
    m_written = true;
    const QString name = metaConfigEntryName();
    Status status = m_archive.addEntry(name, kEntryBytes, true);
    if (status != Status_Ok)
        return status;
    IedDataStoragePtr storage;
    status = m_archive.entry(name, storage);
    if (status != Status_Ok)
        return status;
    if (!storage)
        return Status_NoResources;
    uchar* data = storage->mapWrite(0, kEntryBytes);
    if (!data)
        return Status_NoResources;
    qToLittleEndian(kRecordKind, data);
    // The int32 takes bytes 0 to 3, so the two int64 values at 4 and 12 fill the 20 bytes without
    // padding; the Qt call needs no aligned address.
    qToLittleEndian(qint64(range.begin().nanoseconds() / kNanosecondsPerMicrosecond), data + 4);
    qToLittleEndian(qint64(range.end().nanoseconds() / kNanosecondsPerMicrosecond), data + 12);
    return storage->unmapWrite(data);
}

} // namespace Vtl15
