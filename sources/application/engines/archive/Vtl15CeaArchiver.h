#pragma once

#include "CedSharedFile.h"
#include "IedDataStorage.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QIODevice;

namespace Vtl15 {

// Reader and writer of the earlier archive format ("TRVAR10"): a header with a format tag, then
// entries (name, NUL, signed 64-bit size, data) back to back, without an index; the index is built
// by reading the file at open. Subclasses fix the format tag. Not locked itself: one thread uses an
// archiver at a time; windows it hands out may be read from any thread and outlive it.
class Vtl15CeaArchiver : public QObject, public Vtl15IeaArchiver
{
    Q_OBJECT

public:
    explicit Vtl15CeaArchiver(QObject* parent = nullptr);
    ~Vtl15CeaArchiver() override;

    // Names in ascending order; empty while closed.
    QStringList entryNames() const override;
    // Clears storage, then a window over the entry's data. Status_ReadError while closed or when
    // the entry's size cannot be read, Status_NotFound for an unknown name.
    Status entry(const QString& name, IedDataStoragePtr& storage) const override;
    // The format tag, its terminating NUL included.
    virtual QByteArray tag() const = 0;

    // Opens an existing archive for reading only (a missing file is never created).
    // Status_Busy when open, Status_NotFound without a file, Status_OpenError, Status_ReadError
    // (short header, a name without NUL within its first 1023 bytes, a short or negative size),
    // Status_NoMatch (other tag). On failure the archiver stays closed.
    Status open(const QString& path);
    // Data offset and size of an entry; statuses as entry.
    Status locate(const QString& name, qint64& dataOffset, qint64& size) const;

    // Copies the entry's data to the device in blocks of kBlockBytes, emitting signalExtracted
    // after each. Status_ReadError when the data run past the end of the file (checked before
    // anything is written) or a read comes short, Status_WriteError on a short write.
    Status extract(const QString& name, QIODevice& output);
    // extract into the array, which is left empty on failure.
    Status extractToBuffer(const QString& name, QByteArray& bytes);
    // extract into the file, created or truncated; Status_OpenError when it cannot be opened. A
    // failed extraction removes the file again.
    Status extractToFile(const QString& name, const QString& path);
    // Extracts every entry below the destination folder under its name, creating the folders its
    // "/"-separated path names. A name that would land outside the folder (a part "..", an
    // absolute path, a drive letter) is refused with Status_ArgumentInvalid; a folder that cannot
    // be created, or a destination that is a link or an existing folder, gives Status_WriteError.
    // A non-empty prefix gives Status_NotSupported. The first failure ends the extraction.
    Status extractAll(const QString& prefix, const QString& destination);

    // Creates an archive with no entries (an existing file is truncated). Status_Busy when open,
    // Status_OpenError, Status_WriteError.
    Status create(const QString& path);
    // Appends the whole device (read from its start) as one entry at the end of the file, emitting
    // signalAppended after each block. The index is not updated: the entry is found after the next
    // open. Status_WriteError when closed, read-only or on a short write; Status_ReadError when
    // the device cannot be rewound or delivers fewer bytes than its size; Status_ArgumentInvalid
    // for an empty name, a name holding NUL or longer than kMaxNameBytes UTF-8 bytes. A failed
    // append removes what it wrote, so the archive stays readable.
    Status append(const QString& name, QIODevice& input);
    Status appendBuffer(const QString& name, const QByteArray& bytes);
    // Status_NotFound for a missing file, Status_OpenError when it cannot be read.
    Status appendFile(const QString& name, const QString& path);
    // Appends every file of the folder as prefix + file name, then every sub-folder (links are not
    // followed) with prefix + folder name + "/". Status_NotFound for a missing folder; the first
    // failure ends it.
    Status appendDirectory(const QString& prefix, const QString& folder);

    // Forgets the index and releases the file (windows handed out keep it open).
    // Status_OperationInvalid when not open.
    Status close();
    bool isOpen() const;

    // Size of the copied blocks.
    static constexpr qint64 kBlockBytes = 4096;
    // Longest entry name in UTF-8 bytes that the reader accepts.
    static constexpr int kMaxNameBytes = 1022;

signals:
    void signalExtracted();
    void signalAppended();

private:
    Status readEntries(qint64 fileSize);
    Status extractEntry(const QString& name, const QString& destination);

    QSharedPointer<CedSharedFile> m_file;
    // Entry name -> offset of its size field; a repeated name keeps the later entry.
    QMap<QString, qint64> m_index;
};

} // namespace Vtl15
