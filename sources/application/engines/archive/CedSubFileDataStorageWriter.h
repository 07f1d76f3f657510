#pragma once

#include "IedDataStorage.h"
#include "Vtl15Status.h"

#include "CedWriteBehind.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Fills a window front to back in pieces: next(n) hands out a buffer for the following n bytes and
// writes the previous piece back. Belongs to one thread.
class CedSubFileDataStorageWriter
{
public:
    // chunkBytes above 0: pieces are handed out of one buffer over up to that many bytes ahead
    // (never past the window), written back when a piece leaves it and at finish, so that many
    // small pieces cost one write. The bytes stored are the same either way.
    explicit CedSubFileDataStorageWriter(IedDataStoragePtr storage, quint64 chunkBytes = 0);
    // The chunks (chunkBytes above 0) go to the window through behind, which must outlive the
    // writer's last next and finish and be finished before the stored bytes are read: a piece is
    // handed out uninitialised (its caller writes every byte of it) and only the pieces handed
    // out are written, so the bytes stored are those the writer without it stores.
    CedSubFileDataStorageWriter(IedDataStoragePtr storage, quint64 chunkBytes,
                                CedWriteBehind* behind);
    virtual ~CedSubFileDataStorageWriter();

    CedSubFileDataStorageWriter(const CedSubFileDataStorageWriter&) = delete;
    CedSubFileDataStorageWriter& operator=(const CedSubFileDataStorageWriter&) = delete;

    // Writes back the current piece (its failure is returned), then maps the next n bytes:
    // Status_IOError when they lie outside the window or cannot be mapped. With a chunk, the
    // pieces are written back when the chunk is, and that failure is returned.
    virtual Status next(quint64 n);
    // Writes back the current piece, if any (Status_Ok when there is none). Through a write
    // behind: hands it over, the failure of an earlier chunk returned.
    virtual Status finish();

    // The buffer of the current piece; null before the first next and after finish.
    uchar* buffer() const;
    // Bytes handed out so far.
    quint64 position() const;

private:
    Status nextBehind(quint64 n);
    Status finishBehind();

    IedDataStoragePtr m_storage;
    quint64 m_chunkBytes = 0;
    CedWriteBehind* m_behind = nullptr;
    CedWriteBehind::Chunk m_chunk;
    // The buffer mapped: [m_mappedBegin, m_mappedBegin + m_mappedSize) of the window.
    uchar* m_mapped = nullptr;
    quint64 m_mappedBegin = 0;
    quint64 m_mappedSize = 0;
    uchar* m_buffer = nullptr;
    quint64 m_position = 0;
};

} // namespace Vtl15
