#include "Vtl15IefFileOperations.h"

#include "Vtl15CmpSeekInfo.h"

#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QIODevice>
#include <QtCore/QLoggingCategory>

namespace Vtl15 {

namespace {

Q_LOGGING_CATEGORY(lcFileOperations, "vtl.engines.files", QtWarningMsg)

// Directory entries come padded with blanks and in the card's case.
bool sameName(const Vtl15CmsR26FileName& a, const Vtl15CmsR26FileName& b)
{
    return a.name().trimmed().compare(b.name().trimmed(), Qt::CaseInsensitive) == 0
        && a.extension().trimmed().compare(b.extension().trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

Vtl15IefFileOperations::Vtl15IefFileOperations(TerminationCheck terminated)
    : m_terminated(std::move(terminated))
{
}

Status Vtl15IefFileOperations::readLocalChunk(QIODevice& local, qint64 offset, qint64 size,
                                              QByteArray& bytes)
{
    if (!local.isOpen())
        return Status_OpenError;
    if (offset < 0 || size < 0 || local.size() - offset < size)
        return Status_ArgumentInvalid;
    if (!local.seek(offset)) {
        qWarning() << "Unable to seek file";
        return Status_ReadError;
    }
    QByteArray read;
    while (read.size() < size) {
        const QByteArray piece = local.read(size - read.size());
        if (piece.isEmpty())
            return Status_ReadError;
        read.append(piece);
    }
    bytes = read;
    return Status_Ok;
}

Status Vtl15IefFileOperations::writeLocalChunk(QIODevice& local, qint64 offset, qint64 size,
                                               const QByteArray& bytes)
{
    if (!local.isOpen())
        return Status_OpenError;
    if (offset < 0 || offset > local.size())
        return Status_ArgumentInvalid;
    // Never beyond the bytes the analyzer gave.
    if (size < 0 || size > bytes.size())
        return Status_NoResources;
    if (!local.seek(offset)) {
        qWarning() << "Unable to seek file";
        return Status_WriteError;
    }
    qint64 written = 0;
    while (written < size) {
        const qint64 step = local.write(bytes.constData() + written, size - written);
        if (step <= 0)
            return Status_WriteError;
        written += step;
    }
    return Status_Ok;
}

Status Vtl15IefFileOperations::sendChunk(QIODevice& local, const Vtl15CmsR26FileName& name,
                                         qint64 offset, qint64 size)
{
    QByteArray bytes;
    const Status read = readLocalChunk(local, offset, size, bytes);
    if (read != Status_Ok) {
        qWarning().noquote() << "Unable to read source file chunk. Status:" << statusToString(read);
        return read;
    }
    return writeFileChunk(bytes, name, offset, size);
}

Status Vtl15IefFileOperations::fileExists(const Vtl15CmsR26FileName& name, bool& exists)
{
    QList<Vtl15CmsR26FileNameSizeDateTime> entries;
    const Status listed = listDirectory(entries);
    if (listed != Status_Ok) {
        qWarning().noquote() << "Unable to list directory content. Status:"
                             << statusToString(listed);
        return listed;
    }
    exists = false;
    for (const Vtl15CmsR26FileNameSizeDateTime& entry : entries)
        exists = exists || sameName(entry.fileName(), name);
    return Status_Ok;
}

Status Vtl15IefFileOperations::recreateFile(const Vtl15CmsR26FileName& name)
{
    bool exists = false;
    const Status checked = fileExists(name, exists);
    if (checked != Status_Ok) {
        qWarning().noquote() << "Unable to check if file exists. Status:"
                             << statusToString(checked);
        return checked;
    }
    if (exists) {
        const Status removed = removeFile(name);
        if (removed != Status_Ok) {
            qWarning().noquote() << "Unable to remove file. Status:" << statusToString(removed);
            return removed;
        }
    }
    return createFile(name);
}

Status Vtl15IefFileOperations::fileInfo(const Vtl15CmsR26FileName& name,
                                        Vtl15CmsR26FileNameSizeDateTime& entry)
{
    QList<Vtl15CmsR26FileNameSizeDateTime> entries;
    const Status listed = listDirectory(entries);
    if (listed != Status_Ok) {
        qWarning().noquote() << "Unable to list directory content. Status:"
                             << statusToString(listed);
        return listed;
    }
    for (const Vtl15CmsR26FileNameSizeDateTime& candidate : entries) {
        if (sameName(candidate.fileName(), name)) {
            entry = candidate;
            return Status_Ok;
        }
    }
    entry.clear();
    qWarning().noquote() << "File" << name.fullName() << "does not exist";
    return Status_Ok;
}

Status Vtl15IefFileOperations::transferChunks(qint64 total, quint32 blockSize, qint64& left,
                                              const std::function<Status(qint64, qint64)>& chunk,
                                              const char* failure)
{
    Vtl15CmpSeekInfo seek(total);
    auto one = [&](qint64 size) {
        const qint64 offset = seek.position();
        const Status status = chunk(offset, size);
        if (status != Status_Ok) {
            qWarning().noquote() << failure << "Offset:" << offset << "Size:" << size
                                 << "Status:" << statusToString(status);
            return status;
        }
        seek.move(size);
        return Status_Ok;
    };
    const qint64 block = qint64(blockSize);
    const qint64 blocks = total / block;
    for (qint64 i = 0; i < blocks && !isTerminated(); ++i) {
        const Status status = one(block);
        if (status != Status_Ok)
            return status;
    }
    if (seek.remaining() > 0 && !isTerminated()) {
        const Status status = one(seek.remaining());
        if (status != Status_Ok)
            return status;
    }
    left = seek.remaining();
    return Status_Ok;
}

Status Vtl15IefFileOperations::filePut(const Vtl15CmsR26FileName& name, QIODevice& local,
                                       quint32 blockSize)
{
    if (blockSize == 0) {
        qWarning() << "invalid block size:" << blockSize;
        return Status_ArgumentInvalid;
    }
    const Status made = recreateFile(name);
    if (made != Status_Ok) {
        qWarning().noquote() << "Unable to create file. Status:" << statusToString(made);
        return made;
    }
    if (!local.open(QIODevice::ReadOnly)) {
        qWarning() << "Unable to open file";
        return Status_OpenError;
    }
    const qint64 total = local.size();
    qint64 left = total;
    const Status sent = transferChunks(
        total, blockSize, left,
        [&](qint64 offset, qint64 size) { return sendChunk(local, name, offset, size); },
        "Unable to write chunk");
    if (sent != Status_Ok)
        return sent;
    if (left > 0 && !isTerminated()) {
        qWarning() << "Wrong number of data written";
        return Status_WriteError;
    }
    local.close();
    const Status closed = closeFile(name);
    if (closed != Status_Ok) {
        qWarning().noquote() << "Unable to close file. Status:" << statusToString(closed);
        return closed;
    }
    if (isTerminated()) {
        qCDebug(lcFileOperations) << "Operation"
                                  << "filePut"
                                  << "terminated";
        return Status_Terminated;
    }
    Vtl15CmsR26FileNameSizeDateTime entry;
    const Status found = fileInfo(name, entry);
    if (found != Status_Ok)
        return found;
    if (!entry.isValid()) {
        qWarning().noquote() << "File" << name.fullName()
                             << "does not exist. Status:" << statusToString(Status_NotFound);
        return Status_NotFound;
    }
    const qint64 remote = qint64(entry.sizeDateTime().size());
    if (remote != total) {
        qWarning().noquote() << "Invalid remote file size."
                             << "Expected:" << total << "Actual:" << remote
                             << "Status:" << statusToString(Status_SizeInvalid);
        return Status_SizeInvalid;
    }
    return Status_Ok;
}

Status Vtl15IefFileOperations::fileGet(const Vtl15CmsR26FileName& name, QIODevice& local,
                                       quint32 blockSize)
{
    if (blockSize == 0) {
        qCDebug(lcFileOperations) << "invalid block size:" << blockSize;
        return Status_ArgumentInvalid;
    }
    if (!local.open(QIODevice::WriteOnly)) {
        qWarning() << "Unable to open file";
        return Status_OpenError;
    }
    Vtl15CmsR26FileNameSizeDateTime entry;
    const Status found = fileInfo(name, entry);
    if (found != Status_Ok) {
        qWarning().noquote() << "Unable to get file info. Status:" << statusToString(found);
        return found;
    }
    const qint64 total = entry.isValid() ? qint64(entry.sizeDateTime().size()) : 0;
    qint64 left = total;
    const Status fetched = transferChunks(
        total, blockSize, left,
        [&](qint64 offset, qint64 size) { return readFileChunk(local, name, offset, size); },
        "Unable to read chunk");
    if (fetched != Status_Ok)
        return fetched;
    if (left > 0 && !isTerminated()) {
        qWarning() << "Wrong number of data written";
        return Status_WriteError;
    }
    local.close();
    if (isTerminated()) {
        qCDebug(lcFileOperations) << "Operation"
                                  << "fileGet"
                                  << "terminated";
        return Status_Terminated;
    }
    return Status_Ok;
}

Vtl15CmsR26FileName Vtl15IefFileOperations::fileNameOf(const QString& path)
{
    const QFileInfo info(path);
    Vtl15CmsR26FileName name;
    name.setName(info.completeBaseName());
    name.setExtension(info.suffix());
    return name;
}

} // namespace Vtl15
