/*
 * Reads and writes a single archive file: a header of magic and alignment unit, then the entries'
 * data, then the index. open() fills the in-memory entry list through readArchive(), which falls
 * back to searching a damaged file for its last complete index. Changes go to the in-memory list
 * first, and commit() then carries them to disk in planned steps, with m_diskState following what
 * the file really holds. A commit that fails leaves m_indexPending set, so that writeIndex() or
 * close() can try again. Results of damaged-file searches are shared by all archivers of the
 * process, under one mutex, while a ScanScope lives.
 */
#include "Vtl15CeaArchiverTRVAR20.h"

#include "ArchiveLogging.h"
#include "CedSubFileDataStorage.h"
#include "Vtl15CefTemporaryFilename.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QSet>
#include <QtCore/QtEndian>

#include <atomic>
#include <cstring>
#include <limits>

namespace Vtl15 {

const char* const Vtl15CeaArchiverTRVAR20::kMagic = "TRVAR20";

namespace {

// The length of the magic text without its NUL. With the NUL (8 bytes) and the alignment unit (4
// bytes) it makes up the 12 bytes before the first entry.
constexpr qint64 kMagicBytes = 7;
constexpr qint64 kMagicWithNulBytes = kMagicBytes + 1;
constexpr qint64 kAlignmentBytes = 4;

QByteArray magicWithNul()
{
    // The NUL is appended explicitly because the array is built from exactly 7 characters; the
    // comparison in readArchive() covers all 8 bytes.
    return QByteArray(Vtl15CeaArchiverTRVAR20::kMagic, int(kMagicBytes)) + '\0';
}

// A name that can be stored and read back unchanged.
bool isStorableName(const QString& name)
{
    if (name.isEmpty())
        return false;
    // The conversion back catches text that UTF-8 cannot carry: a lone surrogate becomes a
    // replacement character, so the name read from the index would differ from the one given.
    const QByteArray utf8 = name.toUtf8();
    return utf8.size() <= ArchiveIndex::kMaxNameBytes && !utf8.contains('\0')
        && QString::fromUtf8(utf8) == name;
}

// Atomic because it may be set on one thread while another is searching a file.
std::atomic<bool (*)()> gScanStopCheck{nullptr};

// The outcome of the search through a damaged file, kept for the file as it lies on disk while a
// scan scope lives: opening a file asks several file-type matchers one after the other, each of
// which opens it, and the search reads up to ArchiveIndex::kScanReadBudgetBytes of it.
struct DamagedScan
{
    // The first five fields (path to alignment) identify the file as it lay on disk; the rest is
    // the result of the search.
    QString path;
    qint64 size = 0;
    qint64 modifiedMs = 0;
    qint64 changedMs = 0;
    quint32 alignment = 1;
    // The count of valid bytes up to the end of the last complete index; negative when the search
    // found none. A negative result is kept too, so a hopeless file is not searched again.
    qint64 complete = -1;
    qint64 indexOffset = 0;
    QVector<Vtl15CeaArchiverEntry> entries;

    // Compares the identifying fields only, so a fresh key without a result matches a kept scan.
    bool isOf(const DamagedScan& other) const
    {
        return path == other.path && size == other.size && modifiedMs == other.modifiedMs
            && changedMs == other.changedMs && alignment == other.alignment;
    }
};

// The most results held at once; keepScan() drops the oldest beyond that.
constexpr int kKeptScans = 4;

QMutex& scansMutex()
{
    static QMutex mutex;
    return mutex;
}

// Newest first, at most one for each path. Touch it only with scansMutex() held.
QList<DamagedScan>& keptScans()
{
    static QList<DamagedScan> scans;
    return scans;
}

// Scan scopes alive; guarded by scansMutex().
int& openScopes()
{
    static int scopes = 0;
    return scopes;
}

// The file as it lies on disk now, without a result.
DamagedScan scanKey(const QString& path, quint32 alignment)
{
    const QFileInfo info(path);
    DamagedScan key;
    // The absolute path lets a relative and a full spelling of the same file share one result.
    key.path = info.absoluteFilePath();
    key.size = info.size();
    key.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    // The metadata change time also tells apart a file rewritten with the same length and a
    // restored modification time.
    key.changedMs = info.metadataChangeTime().toMSecsSinceEpoch();
    key.alignment = alignment;
    return key;
}

// Takes a key from scanKey() and, on a match, fills in the result. Without a match the key is left
// untouched, ready for a new search.
bool keptScan(DamagedScan* scan)
{
    QMutexLocker locker(&scansMutex());
    if (openScopes() == 0)
        return false;
    for (const DamagedScan& kept : qAsConst(keptScans())) {
        if (kept.isOf(*scan)) {
            *scan = kept;
            return true;
        }
    }
    return false;
}

void keepScan(const DamagedScan& scan)
{
    QMutexLocker locker(&scansMutex());
    // Checked again here because the last scope may have ended during the search; a result stored
    // now would stay with no scope to clear it.
    if (openScopes() == 0)
        return;
    QList<DamagedScan>& scans = keptScans();
    for (int i = 0; i < scans.size(); ++i) {
        // Matches by path alone, so a result for an earlier state of the file gives way to the new
        // one.
        if (scans.at(i).path == scan.path) {
            scans.removeAt(i);
            break;
        }
    }
    scans.prepend(scan);
    while (scans.size() > kKeptScans)
        scans.removeLast();
}

} // namespace

Vtl15CeaArchiverTRVAR20::Vtl15CeaArchiverTRVAR20() = default;

void Vtl15CeaArchiverTRVAR20::setScanStopCheck(bool (*check)())
{
    gScanStopCheck = check;
}

Vtl15CeaArchiverTRVAR20::ScanScope::ScanScope()
{
    QMutexLocker locker(&scansMutex());
    ++openScopes();
}

Vtl15CeaArchiverTRVAR20::ScanScope::~ScanScope()
{
    QMutexLocker locker(&scansMutex());
    // Results live only as long as the outermost scope: with two scopes nested, the inner one
    // takes the count from 2 to 1 and clears nothing.
    if (--openScopes() == 0)
        keptScans().clear();
}

Vtl15CeaArchiverTRVAR20::~Vtl15CeaArchiverTRVAR20()
{
    if (!isOpen())
        return;
    // A destructor cannot return the status, so a failure is logged, and changes not yet in the
    // file's index are lost with the object.
    const Status status = close();
    if (status != Status_Ok) {
        qWarning() << "Unable to write the index of archive" << fileName()
                   << "status:" << qPrintable(statusToString(status));
        reset();
    }
}

QStringList Vtl15CeaArchiverTRVAR20::entryNames() const
{
    return m_names;
}

Status Vtl15CeaArchiverTRVAR20::entry(const QString& name, IedDataStoragePtr& storage) const
{
    // Cleared first, so a failed call never leaves the caller with the window of an earlier one.
    storage.clear();
    if (!m_file)
        return Status_ReadError;
    const int index = m_names.indexOf(name);
    if (index < 0)
        return Status_NoResources;
    // Padding before an aligned entry lies outside its window: with an alignment of 4, a previous
    // end of 21 and an end of 30, the window starts at 24 and holds 6 bytes.
    const qint64 start = entryStart(index);
    const qint64 end = m_entries.at(index).endOffset;
    // The window shares ownership of the file object, which is why it still works after reset()
    // has dropped this archiver's own reference.
    storage = IedDataStoragePtr(
        new CedSubFileDataStorage(m_file, quint64(start), quint64(end - start), name));
    return Status_Ok;
}

Status Vtl15CeaArchiverTRVAR20::open(const QString& path, OpenMode mode)
{
    archiveTrace(__LINE__, Q_FUNC_INFO, path);
    if (m_file)
        return Status_Busy;
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return Status_NotFound;
    // The scratch of an import holds no index until the import has finished and renamed it: read
    // as an archive it would show an empty or partial recording.
    if (Vtl15CefTemporaryFilename::isImportScratchPath(path)) {
        qWarning() << "Unable to open archive" << path << "it is an unfinished import, status:"
                   << qPrintable(statusToString(Status_NotReady));
        return Status_NotReady;
    }

    m_file = QSharedPointer<CedSharedFile>::create(path);
    bool opened = false;
    // OpenMode_Auto may pass through both attempts, OpenMode_ReadWrite makes only the first and
    // OpenMode_ReadOnly only the second.
    if (mode != OpenMode_ReadOnly)
        opened = m_file->open(QIODevice::ReadWrite);
    if (!opened && mode != OpenMode_ReadWrite)
        opened = m_file->open(QIODevice::ReadOnly);
    if (!opened) {
        qWarning() << "Unable to open archive" << path
                   << "status:" << qPrintable(statusToString(Status_OpenError));
        // m_file being set is what counts as open; left in place, it would make the next open()
        // return Status_Busy.
        reset();
        return Status_OpenError;
    }
    const Status status = readArchive();
    if (status != Status_Ok) {
        // A file that is no archive is a normal answer to those who probe files.
        if (status != Status_NoMatch)
            qWarning() << "Unable to read archive" << path
                       << "status:" << qPrintable(statusToString(status));
        reset();
    }
    return status;
}

Status Vtl15CeaArchiverTRVAR20::readArchive()
{
    const QByteArray header = m_file->readAt(0, kDataStart);
    // Fewer than 8 bytes cannot be compared with the magic and give Status_ReadError.
    // Status_NoMatch is kept for files long enough to show a different beginning; a right magic
    // with a cut-off alignment unit is again a read error.
    if (header.size() < kMagicWithNulBytes)
        return Status_ReadError;
    if (header.left(int(kMagicWithNulBytes)) != magicWithNul())
        return Status_NoMatch;
    if (header.size() < kDataStart)
        return Status_ReadError;
    // Stored little-endian whatever the machine: the bytes 04 00 00 00 give 4.
    m_alignment = qFromLittleEndian<quint32>(header.constData() + kMagicWithNulBytes);

    const QSharedPointer<CedSharedFile> file = m_file;
    const ArchiveIndex::ByteReader read = [file](qint64 offset, qint64 size) {
        return file->readAt(offset, size);
    };
    const qint64 fileLength = m_file->size();
    qint64 indexOffset = kDataStart;
    QVector<Vtl15CeaArchiverEntry> entries;
    const Status status =
        ArchiveIndex::parseFile(read, fileLength, m_alignment, &indexOffset, &entries);
    if (status != Status_Ok) {
        // Within a scan scope the file's tail is searched once as it lies on disk; the next open
        // of the same file takes what that search found.
        DamagedScan scan = scanKey(m_file->fileName(), m_alignment);
        // A size on disk that differs from the length of the opened file means the key does not
        // describe what is being read, so no kept result is used, and below none is stored.
        if (scan.size != fileLength || !keptScan(&scan)) {
            bool stopped = false;
            const ArchiveIndex::StopCheck stop = [] {
                // Loaded once, so the null test and the call use the same pointer even when
                // setScanStopCheck() runs in between.
                bool (*check)() = gScanStopCheck;
                return check != nullptr && check();
            };
            scan.complete = ArchiveIndex::findLastComplete(
                read, fileLength, m_alignment, &scan.indexOffset, &scan.entries, stop, &stopped);
            // A stopped search proves nothing about the file: its result is not kept, and the
            // error of the normal parse is returned.
            if (stopped)
                return status;
            if (scan.size == fileLength)
                keepScan(scan);
        }
        if (scan.complete < 0)
            return status;
        indexOffset = scan.indexOffset;
        entries = scan.entries;
        const qint64 complete = scan.complete;
        qWarning() << "Incomplete index at the end of archive" << m_file->fileName()
                   << "- using the last complete index, valid bytes:" << complete << "of"
                   << fileLength;
    }

    m_entries = entries;
    m_names.clear();
    for (const Vtl15CeaArchiverEntry& entry : qAsConst(m_entries))
        m_names.append(QString::fromUtf8(entry.name));
    m_dataEnd = indexOffset;
    // After a recovery this describes the last complete index, not the whole file. The bytes
    // behind it make the file longer than the recorded state, which close() notices on a writable
    // archive.
    m_diskState.indexOffset = indexOffset;
    m_diskState.indexBytes = ArchiveIndex::encode(m_entries);
    m_indexPending = false;
    return Status_Ok;
}

Status Vtl15CeaArchiverTRVAR20::create(const QString& path, quint32 alignment)
{
    if (m_file)
        return Status_Busy;
    // Both argument checks come before the truncating open, so a refused call leaves an existing
    // file as it was.
    if (alignment == 0)
        return Status_ArgumentInvalid;
    m_file = QSharedPointer<CedSharedFile>::create(path);
    if (!m_file->open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        qWarning() << "Unable to create archive" << path
                   << "status:" << qPrintable(statusToString(Status_OpenError));
        reset();
        return Status_OpenError;
    }
    uchar alignmentBytes[kAlignmentBytes];
    qToLittleEndian<quint32>(alignment, alignmentBytes);
    m_entries.clear();
    m_names.clear();
    m_diskState = ArchiveIndex::State();
    m_diskState.indexBytes = ArchiveIndex::encode(m_entries);
    // The empty index goes with the header, so that a created archive opens at once.
    const QByteArray header = magicWithNul()
        + QByteArray(reinterpret_cast<const char*>(alignmentBytes), int(kAlignmentBytes))
        + m_diskState.indexBytes;
    if (!m_file->writeAt(0, header)) {
        qWarning() << "Unable to create archive" << path
                   << "status:" << qPrintable(statusToString(Status_WriteError));
        reset();
        return Status_WriteError;
    }
    m_alignment = alignment;
    m_dataEnd = kDataStart;
    m_indexPending = false;
    return Status_Ok;
}

qint64 Vtl15CeaArchiverTRVAR20::entryStart(int index) const
{
    return ArchiveIndex::entryStart(m_entries, index, m_alignment);
}

Status Vtl15CeaArchiverTRVAR20::addEntry(const QString& name, qint64 size, bool aligned)
{
    return addEntries({NewEntry{name, size, aligned}});
}

Status Vtl15CeaArchiverTRVAR20::addEntries(const QVector<NewEntry>& added,
                                           QVector<IedDataStoragePtr>* storages)
{
    if (storages)
        storages->clear();
    if (!m_file || !m_file->isWritable())
        return Status_WriteError;
    QSet<QString> names;
    // A single name is looked up in m_names directly; the set pays off only for several, where
    // each lookup would otherwise walk the whole list.
    if (added.size() > 1) {
        names.reserve(m_names.size() + added.size());
        for (const QString& name : qAsConst(m_names))
            names.insert(name);
    }
    // Built on a copy, so a refusal halfway through leaves the archive's own list unchanged.
    QVector<Vtl15CeaArchiverEntry> entries = m_entries;
    entries.reserve(m_entries.size() + added.size());
    for (const NewEntry& next : added) {
        // The set also holds the names accepted earlier in this call, which is how a name given
        // twice is found.
        if (added.size() > 1 ? names.contains(next.name) : m_names.contains(next.name))
            return Status_AlreadyExists;
        if (!isStorableName(next.name) || next.size < 0) {
            qWarning() << "Invalid archive entry" << next.name << next.size;
            return Status_ArgumentInvalid;
        }
        Vtl15CeaArchiverEntry entry;
        entry.aligned = next.aligned ? ArchiveIndex::kTypeAligned : ArchiveIndex::kTypeUnaligned;
        entry.name = next.name.toUtf8();
        // Appended before its end is known, because entryStart() works from the list and an index,
        // and the end depends on the start it returns.
        entries.append(entry);
        const qint64 start = ArchiveIndex::entryStart(entries, entries.size() - 1, m_alignment);
        // Compared by subtraction, since start + size could itself overflow: with a start of 24,
        // the largest accepted size is the qint64 maximum less 24.
        if (next.size > std::numeric_limits<qint64>::max() - start) {
            qWarning() << "Invalid archive entry" << next.name << next.size;
            return Status_ArgumentInvalid;
        }
        entries.last().endOffset = start + next.size;
        if (added.size() > 1)
            names.insert(next.name);
    }
    // Nothing to commit, and m_entries.last() below needs at least one entry.
    if (added.isEmpty())
        return Status_Ok;

    // The new entries stay in memory even when the file change fails; close tries again.
    const int first = m_entries.size();
    m_entries = entries;
    for (const NewEntry& next : added)
        m_names.append(next.name);
    // The data end follows the last entry: in a new archive with alignment 4, aligned entries of 5
    // and 6 bytes occupy 12 to 17 and 20 to 26, so it becomes 26.
    m_dataEnd = m_entries.last().endOffset;
    const Status status = commit();
    // After a failed commit the storages stay empty although the entries are in the list; entry()
    // can still be asked for them.
    if (status == Status_Ok && storages) {
        storages->reserve(added.size());
        for (int i = first; i < m_entries.size(); ++i) {
            const qint64 start = entryStart(i);
            storages->append(IedDataStoragePtr(new CedSubFileDataStorage(
                m_file, quint64(start), quint64(m_entries.at(i).endOffset - start),
                m_names.at(i))));
        }
    }
    return status;
}

Status Vtl15CeaArchiverTRVAR20::addEntryData(const QString& name, const QByteArray& data,
                                             bool aligned)
{
    // The entry is committed to the index before its bytes are written. A later failure here does
    // not take it back, so repeating the call with the same name gives Status_AlreadyExists.
    const Status added = addEntry(name, data.size(), aligned);
    if (added != Status_Ok)
        return added;
    IedDataStoragePtr storage;
    const Status found = entry(name, storage);
    if (found != Status_Ok)
        return found;
    uchar* buffer = storage->mapWrite(0, storage->size());
    if (!buffer)
        return Status_OperationError;
    if (!data.isEmpty())
        std::memcpy(buffer, data.constData(), size_t(data.size()));
    return storage->unmapWrite(buffer);
}

Status Vtl15CeaArchiverTRVAR20::writeIndex()
{
    if (!m_file)
        return Status_OperationInvalid;
    if (!m_file->isWritable())
        return Status_WriteError;
    return commit();
}

// Brings the file from m_diskState to the in-memory entries by carrying out the planned steps
// strictly in order, stopping at the first that fails. Callers update m_entries and m_dataEnd
// beforehand and make sure the file is writable.
Status Vtl15CeaArchiverTRVAR20::commit()
{
    const QVector<ArchiveIndex::FileStep> steps =
        ArchiveIndex::planCommit(m_diskState, m_file->size(), m_entries, m_dataEnd);
    for (const ArchiveIndex::FileStep& step : steps) {
        // A step is either a change of length (resizeTo of 0 or more) or a write of bytes at an
        // offset.
        if (step.resizeTo >= 0) {
            if (!m_file->resize(step.resizeTo)) {
                qWarning() << "Unable to set the length of archive" << m_file->fileName()
                           << step.resizeTo;
                m_indexPending = true;
                return Status_NoResources;
            }
        } else if (!m_file->writeAt(step.offset, step.bytes)) {
            qWarning() << "Unable to write the index of archive" << m_file->fileName();
            m_indexPending = true;
            return Status_WriteError;
        }
        // Only some steps complete a state of the file. Recording just those keeps m_diskState
        // true after a failure, so the next commit() plans from what was really reached.
        if (step.reaches)
            m_diskState = step.state;
    }
    m_indexPending = false;
    return Status_Ok;
}

// Only the last entry can change size in place, as no other entry's data follows it. With a start
// of 24, a new size of 100 moves both its end and the data end to 124.
Status Vtl15CeaArchiverTRVAR20::resizeLastEntry(const QString& name, qint64 newSize)
{
    if (m_entries.isEmpty())
        return Status_NoResources;
    if (name != m_names.last())
        return Status_ArgumentInvalid;
    if (!m_file)
        return Status_ReadError;
    if (!m_file->isWritable())
        return Status_WriteError;
    const qint64 start = entryStart(m_entries.size() - 1);
    if (newSize < 0 || newSize > std::numeric_limits<qint64>::max() - start)
        return Status_ArgumentInvalid;
    // As in addEntries(), the new size stays in memory when the commit fails and is written by the
    // next successful one.
    m_entries.last().endOffset = start + newSize;
    m_dataEnd = start + newSize;
    return commit();
}

Status Vtl15CeaArchiverTRVAR20::resizeLastEntryStorage(const IedDataStoragePtr& storage,
                                                       qint64 newSize)
{
    const QSharedPointer<CedSubFileDataStorage> window =
        storage.dynamicCast<CedSubFileDataStorage>();
    if (!window || m_entries.isEmpty())
        return window ? Status_NoResources : Status_ArgumentInvalid;
    // The window must be the one over this archive's last entry, not a namesake elsewhere.
    if (window->sharedFile() != m_file || window->name() != m_names.last()
        || window->start() != quint64(entryStart(m_entries.size() - 1)))
        return Status_ArgumentInvalid;
    const Status status = resizeLastEntry(window->name(), newSize);
    // The window is resized only once the file has been changed, so after a failure it keeps its
    // old size.
    if (status == Status_Ok)
        window->setSize(quint64(newSize));
    return status;
}

Status Vtl15CeaArchiverTRVAR20::close()
{
    if (!m_file)
        return Status_OperationInvalid;
    // Writes when a commit failed earlier, or when the file's length differs from the recorded
    // state, as after a recovery. A read-only archive is closed without writing, even if its index
    // was recovered.
    if (m_file->isWritable() && (m_indexPending || m_file->size() != m_diskState.fileLength())) {
        const Status status = commit();
        if (status != Status_Ok)
            return status;
    }
    reset();
    return Status_Ok;
}

// Returns the object to its closed state without touching the file's contents. m_alignment keeps
// its old value, since readArchive() and create() set it anew.
void Vtl15CeaArchiverTRVAR20::reset()
{
    m_file.reset();
    m_entries.clear();
    m_names.clear();
    m_dataEnd = kDataStart;
    m_diskState = ArchiveIndex::State();
    m_indexPending = false;
}

QString Vtl15CeaArchiverTRVAR20::fileName() const
{
    return m_file ? m_file->fileName() : QString();
}

bool Vtl15CeaArchiverTRVAR20::isOpen() const
{
    return !m_file.isNull();
}

bool Vtl15CeaArchiverTRVAR20::isWritable() const
{
    return m_file && m_file->isWritable();
}

} // namespace Vtl15
