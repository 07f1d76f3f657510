#include "LastEntryRewrite.h"

#include "Vtl15CeaArchiverTRVAR20.h"

#include <cstring>

namespace Vtl15 {

namespace {

// The entry's storage; Status_OpenError where the archive names it but gives none.
Status openEntry(Vtl15CeaArchiverTRVAR20& archive, const QString& name, IedDataStoragePtr& storage)
{
    const Status found = archive.entry(name, storage);
    if (found != Status_Ok)
        return found;
    return storage ? Status_Ok : Status_OpenError;
}

// Writes bytes into the entry from offset on (the entry must already reach past them).
Status writeInto(Vtl15CeaArchiverTRVAR20& archive, const QString& name, qint64 offset,
                 const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return Status_Ok;
    IedDataStoragePtr storage;
    const Status found = openEntry(archive, name, storage);
    if (found != Status_Ok)
        return found;
    uchar* buffer = storage->mapWrite(quint64(offset), quint64(bytes.size()));
    if (!buffer)
        return Status_NoResources;
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    return storage->unmapWrite(buffer);
}

} // namespace

Status rewriteLastEntry(Vtl15CeaArchiverTRVAR20& archive, const QString& name,
                        const QByteArray& bytes)
{
    const QStringList names = archive.entryNames();
    if (names.isEmpty() || names.last() != name)
        return Status_ArgumentInvalid;
    IedDataStoragePtr storage;
    const Status found = openEntry(archive, name, storage);
    if (found != Status_Ok)
        return found;
    const QByteArray before = archive.readEntry(name);
    if (quint64(before.size()) != storage->size())
        return Status_ReadError;
    storage.reset();

    bool headWritten = false;
    // The earlier length, and the earlier bytes where they were overwritten.
    auto restore = [&](Status failure) {
        if (archive.resizeLastEntry(name, before.size()) == Status_Ok && headWritten)
            writeInto(archive, name, 0, before);
        return failure;
    };
    if (bytes.size() > before.size()) {
        Status status = archive.resizeLastEntry(name, bytes.size());
        if (status != Status_Ok)
            return restore(status);
        // The part beyond the earlier bytes takes room the volume may not have: written first,
        // while the earlier bytes are still as they were.
        status = writeInto(archive, name, before.size(), bytes.mid(before.size()));
        if (status != Status_Ok)
            return restore(status);
        headWritten = true;
        status = writeInto(archive, name, 0, bytes.left(before.size()));
        return status == Status_Ok ? status : restore(status);
    }
    headWritten = true;
    Status status = writeInto(archive, name, 0, bytes);
    if (status == Status_Ok)
        status = archive.resizeLastEntry(name, bytes.size());
    return status == Status_Ok ? status : restore(status);
}

} // namespace Vtl15
