#pragma once

#include "Vtl15CmsR26FileName.h"
#include "Vtl15CmsR26FileNameSizeDateTime.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

class QIODevice;

namespace Vtl15 {

// The files of an analyzer's current directory, whatever its protocol family: the primitive
// steps (create, remove, close, list, print and change the directory, write and read one chunk)
// that each family implements with its file telegrams, and the whole-file transfers built on
// them. A small value held for one job on the thread of the operation; it owns nothing.
class Vtl15IefFileOperations
{
public:
    // Tells whether the owner's operation is to be abandoned; null never abandons.
    using TerminationCheck = std::function<bool()>;

    explicit Vtl15IefFileOperations(TerminationCheck terminated = {});
    Vtl15IefFileOperations(const Vtl15IefFileOperations&) = delete;
    Vtl15IefFileOperations& operator=(const Vtl15IefFileOperations&) = delete;
    virtual ~Vtl15IefFileOperations() = default;

    virtual Status createFile(const Vtl15CmsR26FileName& name) = 0;
    virtual Status removeFile(const Vtl15CmsR26FileName& name) = 0;
    virtual Status closeFile(const Vtl15CmsR26FileName& name) = 0;
    // The entries of the current directory, in the analyzer's order; unchanged on failure.
    virtual Status listDirectory(QList<Vtl15CmsR26FileNameSizeDateTime>& entries) = 0;
    // The current directory's path; unchanged on failure.
    virtual Status currentDirectoryPrint(QString& path) = 0;
    virtual Status currentDirectoryChange(const QString& name) = 0;
    // 0 the root, 1 the parent; another identifier is refused by the implementation.
    virtual Status currentDirectoryChange(int identifier) = 0;
    virtual Status writeFileChunk(const QByteArray& data, const Vtl15CmsR26FileName& name,
                                  qint64 offset, qint64 size) = 0;
    // Reads size bytes at offset of the analyzer's file into local (open) at the same offset.
    virtual Status readFileChunk(QIODevice& local, const Vtl15CmsR26FileName& name, qint64 offset,
                                 qint64 size) = 0;

    bool isTerminated() const { return m_terminated && m_terminated(); }
    Status fileExists(const Vtl15CmsR26FileName& name, bool& exists);
    // Removes the file when it exists, then creates it.
    Status recreateFile(const Vtl15CmsR26FileName& name);
    // The directory entry of the file; a cleared (invalid) entry when it does not exist.
    Status fileInfo(const Vtl15CmsR26FileName& name, Vtl15CmsR26FileNameSizeDateTime& entry);
    // Copies the local device (not open yet) to the analyzer's file in blocks of blockSize and
    // checks the size the analyzer then lists: Status_SizeInvalid when it differs.
    Status filePut(const Vtl15CmsR26FileName& name, QIODevice& local, quint32 blockSize);
    // Copies the analyzer's file into the local device (not open yet) in blocks of blockSize.
    Status fileGet(const Vtl15CmsR26FileName& name, QIODevice& local, quint32 blockSize);

    static Status readLocalChunk(QIODevice& local, qint64 offset, qint64 size, QByteArray& bytes);
    static Status writeLocalChunk(QIODevice& local, qint64 offset, qint64 size,
                                  const QByteArray& bytes);
    Status sendChunk(QIODevice& local, const Vtl15CmsR26FileName& name, qint64 offset, qint64 size);
    // The 8.3 record of a local path: the complete base name and the suffix, each cut by the
    // record's setters.
    static Vtl15CmsR26FileName fileNameOf(const QString& path);

private:
    // The chunks of a transfer of total bytes: one short chunk for a file smaller than a block,
    // whole blocks, then the tail; each while the owner goes on. Gives the bytes left undone.
    Status transferChunks(qint64 total, quint32 blockSize, qint64& left,
                          const std::function<Status(qint64, qint64)>& chunk, const char* failure);

    TerminationCheck m_terminated;
};

} // namespace Vtl15
