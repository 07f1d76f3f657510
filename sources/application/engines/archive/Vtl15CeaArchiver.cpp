/*
 * Reads and writes an archive as one run of entries behind a fixed header, with an in-memory index
 * that only open() fills. Reading goes from open() through readEntries(), which walks the file
 * once and notes where each size field lies; locate() then turns a name into a data range for both
 * entry() and the extract methods. Writing goes from create() to append(), on which the other
 * append methods rest, and leaves the index alone, so new entries can be looked up only after
 * close() and open().
 */
#include "Vtl15CeaArchiver.h"

#include "ArchiveEntryPaths.h"
#include "ArchiveLogging.h"
#include "CedSubFileDataStorage.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QtEndian>

#include <limits>

namespace Vtl15 {

namespace {

// "TRVAR10" and its NUL: the first 8 bytes of every earlier archive.
constexpr char kMagic[] = "TRVAR10";
constexpr qint64 kMagicBytes = sizeof kMagic;
constexpr qint64 kSizeFieldBytes = 8;
// A name is read in one piece of this many bytes; its NUL must lie within the first 1023.
constexpr qint64 kNameReadBytes = 1024;
// The search covers indexes 0 to 1022, so the longest readable name has 1022 bytes, which is
// kMaxNameBytes.
constexpr int kNameTerminatorLimit = 1023;

QByteArray sizeField(qint64 size)
{
    QByteArray bytes(int(kSizeFieldBytes), '\0');
    qToLittleEndian<qint64>(size, bytes.data());
    return bytes;
}

// Reads exactly size bytes from the device; fewer only at its end or on an error.
qint64 readFully(QIODevice& input, char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        // A device may deliver less than asked for in one read, so reading goes on until the size
        // is reached or nothing more comes.
        const qint64 got = input.read(data + done, size - done);
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

} // namespace

Vtl15CeaArchiver::Vtl15CeaArchiver(QObject* parent)
    : QObject(parent)
{
}

Vtl15CeaArchiver::~Vtl15CeaArchiver()
{
    if (isOpen())
        close();
}

bool Vtl15CeaArchiver::isOpen() const
{
    // The file pointer is the whole open state, which is why each failure in open() and create()
    // resets it.
    return !m_file.isNull();
}

QStringList Vtl15CeaArchiver::entryNames() const
{
    return m_index.keys();
}

Status Vtl15CeaArchiver::entry(const QString& name, IedDataStoragePtr& storage) const
{
    storage.reset();
    qint64 dataOffset = 0;
    qint64 size = 0;
    const Status status = locate(name, dataOffset, size);
    if (status != Status_Ok)
        return status;
    // The window shares ownership of the file, so it stays usable after close() drops the
    // archiver's own reference.
    storage = IedDataStoragePtr(
        new CedSubFileDataStorage(m_file, quint64(dataOffset), quint64(size), name));
    return Status_Ok;
}

Status Vtl15CeaArchiver::open(const QString& path)
{
    qCDebug(lcArchive).noquote() << "OPEN" << path;
    if (isOpen())
        return Status_Busy;
    if (!QFileInfo(path).isFile())
        return Status_NotFound;

    // Read only: opening must never create, change or lock a recording for writing.
    m_file = QSharedPointer<CedSharedFile>::create(path);
    if (!m_file->open(QIODevice::ReadOnly)) {
        m_file.reset();
        return Status_OpenError;
    }
    // readEntries() reads through m_file, so the archiver already counts as open here; a failure
    // takes back both the file and the partly built index.
    const Status status = readEntries(m_file->size());
    if (status != Status_Ok) {
        m_index.clear();
        m_file.reset();
    }
    return status;
}

Status Vtl15CeaArchiver::readEntries(qint64 fileSize)
{
    // The content of the first 8 bytes is not compared: archives of other writers carry other
    // magic texts and are told apart by their tag.
    if (m_file->readAt(0, kMagicBytes).size() != kMagicBytes)
        return Status_ReadError;
    const QByteArray expectedTag = tag();
    const QByteArray foundTag = m_file->readAt(kMagicBytes, expectedTag.size());
    // A file that ends inside the tag is a read error; only a complete but different tag gives
    // Status_NoMatch.
    if (foundTag.size() != expectedTag.size())
        return Status_ReadError;
    if (foundTag != expectedTag)
        return Status_NoMatch;

    m_index.clear();
    qint64 position = kMagicBytes + expectedTag.size();
    // Each round starts at the first byte of a name. A 3-byte name at 20 has its NUL at 23, its
    // size field at 24 and its data at 32; with a size of 10 the next name starts at 42.
    while (position < fileSize) {
        const QByteArray piece = m_file->readAt(position, kNameReadBytes);
        const int terminator = piece.left(kNameTerminatorLimit).indexOf('\0');
        if (terminator < 0)
            return Status_ReadError;
        const QString name = QString::fromUtf8(piece.constData(), terminator);
        position += terminator + 1;

        const QByteArray field = m_file->readAt(position, kSizeFieldBytes);
        if (field.size() != kSizeFieldBytes)
            return Status_ReadError;
        const qint64 size = qFromLittleEndian<qint64>(field.constData());
        // A negative size would step back and read the same entries forever.
        if (size < 0)
            return Status_ReadError;
        m_index.insert(name, position);
        // The size is compared with the bytes left instead of being added first, since position +
        // size could overflow for a huge size field.
        position += kSizeFieldBytes;
        // A last entry whose data run past the end is still listed; reading it fails cleanly.
        position = size > fileSize - position ? fileSize : position + size;
    }
    return Status_Ok;
}

Status Vtl15CeaArchiver::locate(const QString& name, qint64& dataOffset, qint64& size) const
{
    if (!isOpen())
        return Status_ReadError;
    const auto found = m_index.constFind(name);
    if (found == m_index.constEnd())
        return Status_NotFound;
    // The index holds only the position, so the size is read from the file again and checked
    // again.
    const QByteArray field = m_file->readAt(found.value(), kSizeFieldBytes);
    if (field.size() != kSizeFieldBytes)
        return Status_ReadError;
    const qint64 entrySize = qFromLittleEndian<qint64>(field.constData());
    const qint64 offset = found.value() + kSizeFieldBytes;
    // Keeps offset + size within qint64 for the callers. Whether the data end inside the file is
    // not checked here; extract() does that itself.
    if (entrySize < 0 || entrySize > std::numeric_limits<qint64>::max() - offset)
        return Status_ReadError;
    dataOffset = offset;
    size = entrySize;
    return Status_Ok;
}

Status Vtl15CeaArchiver::extract(const QString& name, QIODevice& output)
{
    qint64 offset = 0;
    qint64 size = 0;
    const Status status = locate(name, offset, size);
    if (status != Status_Ok)
        return status;
    if (size > m_file->size() - offset) {
        qWarning() << "Invalid size of file" << name;
        return Status_ReadError;
    }
    // An entry of 10000 bytes is copied as 4096, 4096 and 1808 bytes with three signals; an empty
    // entry writes nothing and emits none.
    for (qint64 remaining = size; remaining > 0;) {
        const qint64 block = qMin(remaining, kBlockBytes);
        const QByteArray bytes = m_file->readAt(offset, block);
        if (bytes.size() != block)
            return Status_ReadError;
        if (output.write(bytes) != block)
            return Status_WriteError;
        offset += block;
        remaining -= block;
        emit signalExtracted();
    }
    return Status_Ok;
}

Status Vtl15CeaArchiver::extractToBuffer(const QString& name, QByteArray& bytes)
{
    bytes.clear();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const Status status = extract(name, buffer);
    buffer.close();
    // Blocks copied before the failure are already in the array, so it is emptied again.
    if (status != Status_Ok)
        bytes.clear();
    return status;
}

Status Vtl15CeaArchiver::extractToFile(const QString& name, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Status_OpenError;
    const Status status = extract(name, file);
    file.close();
    // The file may hold some blocks already, so it is removed; an earlier file of that path is
    // lost as well, since opening truncated it.
    if (status != Status_Ok)
        file.remove();
    return status;
}

Status Vtl15CeaArchiver::extractAll(const QString& prefix, const QString& destination)
{
    if (!prefix.isEmpty()) {
        qWarning() << "Only whole archive can be extracted";
        return Status_NotSupported;
    }
    if (!QDir().mkpath(destination))
        return Status_WriteError;
    // Links are resolved once here, because extractEntry() compares canonical folders with this
    // root as text. The path is empty when the folder does not exist.
    const QString root = QFileInfo(destination).canonicalFilePath();
    if (root.isEmpty())
        return Status_WriteError;
    // Files extracted before a failure stay in the destination.
    for (const QString& name : entryNames()) {
        const Status status = extractEntry(name, root);
        if (status != Status_Ok)
            return status;
    }
    return Status_Ok;
}

Status Vtl15CeaArchiver::extractEntry(const QString& name, const QString& root)
{
    // Names come from the file: only relative paths that stay below the destination are written.
    if (!isContainedEntryPath(name)) {
        qWarning() << "Invalid entry name" << name;
        return Status_ArgumentInvalid;
    }
    // "a/b/c.txt" gives the folder root/a/b and the file c.txt. Without a slash the index is -1,
    // so the folder is the root and mid(0) below takes the whole name.
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? root : root + QLatin1Char('/') + name.left(slash);
    // The folder has to exist before its canonical path is asked for, which would otherwise be
    // empty.
    if (!QDir().mkpath(folder))
        return Status_WriteError;
    // A link already present in the destination must not lead the copy elsewhere.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    // The slash is part of the comparison, so that with the root /out a folder /out2 does not
    // count as lying below it.
    if (canonicalFolder != root && !canonicalFolder.startsWith(root + QLatin1Char('/'))) {
        qWarning() << "Invalid entry name" << name;
        return Status_WriteError;
    }
    const QString target = canonicalFolder + QLatin1Char('/') + name.mid(slash + 1);
    // Opening a link for writing would truncate the file it points to, so an existing link is
    // refused before extractToFile() runs.
    const QFileInfo targetInfo(target);
    if (targetInfo.isSymLink() || targetInfo.isDir())
        return Status_WriteError;
    const Status status = extractToFile(name, target);
    // A target that cannot be opened is reported like the other failures of the destination.
    return status == Status_OpenError ? Status_WriteError : status;
}

Status Vtl15CeaArchiver::create(const QString& path)
{
    if (isOpen())
        return Status_Busy;
    m_file = QSharedPointer<CedSharedFile>::create(path);
    // Truncated: bytes of an earlier file behind the new entries would read as more entries.
    if (!m_file->open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        m_file.reset();
        return Status_OpenError;
    }
    // The explicit length takes in the NUL of the magic text, so the tag starts at byte 8, where
    // readEntries() looks for it.
    const QByteArray header = QByteArray(kMagic, int(kMagicBytes)) + tag();
    if (m_file->write(header) != header.size()) {
        m_file.reset();
        return Status_WriteError;
    }
    m_index.clear();
    return Status_Ok;
}

Status Vtl15CeaArchiver::append(const QString& name, QIODevice& input)
{
    if (!isOpen() || !m_file->isWritable())
        return Status_WriteError;
    const QByteArray nameBytes = name.toUtf8();
    // A name of 1022 bytes puts its NUL at index 1022, the last one readEntries() searches. A
    // longer name would make the next open() fail for the whole archive, not just for this entry.
    if (nameBytes.isEmpty() || nameBytes.contains('\0') || nameBytes.size() > kMaxNameBytes) {
        qWarning() << "Invalid entry name" << name;
        return Status_ArgumentInvalid;
    }
    if (!input.isReadable() || !input.seek(0))
        return Status_ReadError;

    // The size is written ahead of the data, so it is fixed here and exactly that many bytes must
    // follow; bytes the device gains later are not copied.
    const qint64 size = input.size();
    const qint64 start = m_file->size();
    if (!m_file->seek(start))
        return Status_WriteError;
    // Anything short of a whole entry is cut off again, so the archive keeps its earlier entries
    // readable.
    const auto fail = [this, start](Status status) {
        // Cutting the file does not by itself move the write position, so it is set back to the
        // new end.
        m_file->resize(start);
        m_file->seek(start);
        return status;
    };
    // Name, NUL and size are laid out in the order readEntries() takes them apart. For an empty
    // device this is the whole entry.
    const QByteArray header = nameBytes + '\0' + sizeField(size);
    if (m_file->write(header) != header.size())
        return fail(Status_WriteError);

    QByteArray block(int(kBlockBytes), '\0');
    for (qint64 remaining = size; remaining > 0;) {
        const qint64 wanted = qMin(remaining, kBlockBytes);
        if (readFully(input, block.data(), wanted) != wanted)
            return fail(Status_ReadError);
        if (m_file->write(block.constData(), wanted) != wanted)
            return fail(Status_WriteError);
        remaining -= wanted;
        emit signalAppended();
    }
    return Status_Ok;
}

Status Vtl15CeaArchiver::appendBuffer(const QString& name, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // append() refuses a device that is not open for reading.
    buffer.open(QIODevice::ReadOnly);
    return append(name, buffer);
}

Status Vtl15CeaArchiver::appendFile(const QString& name, const QString& path)
{
    if (!QFileInfo::exists(path))
        return Status_NotFound;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status_OpenError;
    return append(name, file);
}

Status Vtl15CeaArchiver::appendDirectory(const QString& prefix, const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return Status_NotFound;
    // Sorting by name makes the order of entries independent of the file system. With an empty
    // prefix, a folder holding b.bin and a/c.bin gives "b.bin", then "a/c.bin", as files come
    // before sub-folders.
    for (const QString& file : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const Status status = appendFile(prefix + file, dir.filePath(file));
        if (status != Status_Ok)
            return status;
    }
    for (const QString& sub : dir.entryList(
             QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Name)) {
        // The prefix grows by one folder per level, always with "/", which is the separator
        // extractEntry() splits at. Entries appended before a failure stay in the archive.
        const Status status = appendDirectory(prefix + sub + QLatin1Char('/'), dir.filePath(sub));
        if (status != Status_Ok)
            return status;
    }
    return Status_Ok;
}

Status Vtl15CeaArchiver::close()
{
    if (!isOpen())
        return Status_OperationInvalid;
    m_index.clear();
    m_file.reset();
    return Status_Ok;
}

} // namespace Vtl15
