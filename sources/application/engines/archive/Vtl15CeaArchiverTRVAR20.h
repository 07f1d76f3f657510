#pragma once

#include "ArchiveIndex.h"
#include "CedSharedFile.h"
#include "IedDataStorage.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

namespace Vtl15 {

// Reader and writer of the application's archive file (".trvar20"): named entries back to back
// after a 12-byte header, with the entry index at the end of the file. Not locked itself (one
// thread opens, appends and closes); the windows it hands out may be used from any thread and stay
// usable after the archive is closed.
class Vtl15CeaArchiverTRVAR20 final : public Vtl15IeaArchiver
{
public:
    enum OpenMode {
        // Read and write when the file allows it, else read only.
        OpenMode_Auto = 0,
        OpenMode_ReadWrite = 1,
        OpenMode_ReadOnly = 2
    };

    Vtl15CeaArchiverTRVAR20();
    ~Vtl15CeaArchiverTRVAR20() override;

    Vtl15CeaArchiverTRVAR20(const Vtl15CeaArchiverTRVAR20&) = delete;
    Vtl15CeaArchiverTRVAR20& operator=(const Vtl15CeaArchiverTRVAR20&) = delete;

    QStringList entryNames() const override;
    Status entry(const QString& name, IedDataStoragePtr& storage) const override;

    // Opens an existing archive. Status_Busy when open, Status_NotFound without a file,
    // Status_OpenError, Status_NoMatch (not an archive), Status_ReadError / Status_OperationError
    // (no readable index). An index left incomplete by an interrupted change is replaced by the
    // last complete one found in the file (logged).
    Status open(const QString& path, OpenMode mode = OpenMode_Auto);
    // Creates an empty archive, truncating an existing file. alignment must not be 0.
    Status create(const QString& path, quint32 alignment);

    // Appends an entry of size bytes (reading as zero) and rewrites the index.
    // Status_WriteError when closed or read-only, Status_AlreadyExists for a present name,
    // Status_ArgumentInvalid for an empty name, a name of more than kMaxNameBytes UTF-8 bytes or
    // one holding a NUL character, or a negative size.
    Status addEntry(const QString& name, qint64 size, bool aligned);
    struct NewEntry
    {
        QString name;
        qint64 size = 0;
        bool aligned = true;
    };
    // Appends the entries in their order and rewrites the index once: the file ends up with the
    // very bytes that addEntry for one after the other leaves. Each is checked as addEntry checks
    // it (a name given twice is Status_AlreadyExists); when one is refused none is added. With
    // storages, the windows over the new entries in their order.
    Status addEntries(const QVector<NewEntry>& entries,
                      QVector<IedDataStoragePtr>* storages = nullptr);
    // addEntry, then the bytes written into the new entry.
    Status addEntryData(const QString& name, const QByteArray& data, bool aligned);
    // Writes the in-memory index to the file (done by every change; needed only after a failure).
    Status writeIndex();
    // Grows or shrinks the last entry. Status_NoResources without entries, Status_ArgumentInvalid
    // when name is not the last entry's or the size is negative, Status_ReadError when closed.
    Status resizeLastEntry(const QString& name, qint64 newSize);
    // As resizeLastEntry for the entry under a window of this archive; the window's size follows.
    Status resizeLastEntryStorage(const IedDataStoragePtr& storage, qint64 newSize);
    // Writes a pending index and closes. A failure is returned and the archive stays open.
    Status close();

    QString fileName() const;
    bool isOpen() const;
    bool isWritable() const;

    // Longest entry name in UTF-8 bytes.
    static constexpr int kMaxNameBytes = ArchiveIndex::kMaxNameBytes;
    // Offset of the first entry: the magic, its terminator and the 4-byte alignment unit.
    static constexpr qint64 kDataStart = ArchiveIndex::kDataStart;
    // The magic text at the start of every archive, followed by one NUL byte.
    static const char* const kMagic;

    // Asked between the steps of the search through a damaged file (any thread); true ends the
    // search and the open fails. The program asks whether it is quitting; null: never ends.
    static void setScanStopCheck(bool (*check)());

    // While one lives (any thread), the search through a damaged file is made once for the file
    // as it lies on disk, and every open of it takes what that search found: one open of a file
    // by the user asks several file-type matchers, each of which opens it. Scopes nest.
    class ScanScope
    {
    public:
        ScanScope();
        ~ScanScope();
        ScanScope(const ScanScope&) = delete;
        ScanScope& operator=(const ScanScope&) = delete;
    };

private:
    Status readArchive();
    qint64 entryStart(int index) const;
    Status commit();
    void reset();

    QSharedPointer<CedSharedFile> m_file;
    quint32 m_alignment = 1;
    qint64 m_dataEnd = kDataStart;
    QVector<Vtl15CeaArchiverEntry> m_entries;
    QStringList m_names; // the entries' names, decoded
    // What the file holds on disk: the last complete index and the length of the valid file.
    ArchiveIndex::State m_diskState;
    bool m_indexPending = false;
};

} // namespace Vtl15
