/*
 * Hands out consecutive pieces of a window, cut from a larger chunk where one is held. A piece
 * that does not fit the current buffer makes next release it and obtain another, from the storage
 * or from the write behind. m_position is both the count of bytes handed out and the place where
 * the next buffer begins; it stays put when next fails.
 */
#include "CedSubFileDataStorageWriter.h"

#include <algorithm>
#include <utility>

namespace Vtl15 {

CedSubFileDataStorageWriter::CedSubFileDataStorageWriter(IedDataStoragePtr storage,
                                                         quint64 chunkBytes)
    : m_storage(std::move(storage))
    , m_chunkBytes(chunkBytes)
{
}

CedSubFileDataStorageWriter::CedSubFileDataStorageWriter(IedDataStoragePtr storage,
                                                         quint64 chunkBytes, CedWriteBehind* behind)
    : m_storage(std::move(storage))
    , m_chunkBytes(chunkBytes)
    , m_behind(chunkBytes > 0 ? behind : nullptr)
{
}

CedSubFileDataStorageWriter::~CedSubFileDataStorageWriter()
{
    // The status is lost here, so a caller that needs it calls finish first.
    finish();
}

Status CedSubFileDataStorageWriter::next(quint64 n)
{
    const quint64 end = m_position + n;
    // With a chunk of 4096 and pieces of 100, 40 pieces fit; the 41st would end at 4100, so a new
    // buffer starts at 4000.
    if (m_chunkBytes > 0 && m_mapped && m_position >= m_mappedBegin
        && end <= m_mappedBegin + m_mappedSize) {
        m_buffer = m_mapped + (m_position - m_mappedBegin);
        m_position = end;
        return Status_Ok;
    }
    if (m_behind)
        return nextBehind(n);
    const Status released = finish();
    if (released != Status_Ok)
        return released;
    if (!m_storage)
        return Status_IOError;
    quint64 size = n;
    const quint64 windowSize = m_storage->size();
    // Testing the position first keeps the subtraction from wrapping. At position 4000 of a
    // 5000-byte window, a chunk of 4096 shrinks to 1000.
    if (m_chunkBytes > n && m_position <= windowSize && windowSize - m_position > n)
        size = std::min(m_chunkBytes, windowSize - m_position);
    m_mapped = size > n ? m_storage->mapWrite(m_position, size) : nullptr;
    if (!m_mapped) {
        // Without a chunk (or room for one) the piece alone is mapped.
        size = n;
        m_mapped = m_storage->mapWrite(m_position, size);
    }
    if (!m_mapped)
        return Status_IOError;
    m_mappedBegin = m_position;
    m_mappedSize = size;
    m_buffer = m_mapped;
    m_position = end;
    return Status_Ok;
}

Status CedSubFileDataStorageWriter::nextBehind(quint64 n)
{
    const Status released = finishBehind();
    if (released != Status_Ok)
        return released;
    if (!m_storage)
        return Status_IOError;
    // The chunk the writer without a write behind maps, where the window holds the piece.
    const quint64 windowSize = m_storage->size();
    // Checked here because the buffer comes from m_behind, so no mapWrite call tests the range.
    if (m_position > windowSize || windowSize - m_position < n)
        return Status_IOError;
    quint64 size = n;
    if (m_chunkBytes > n && windowSize - m_position > n)
        size = std::min(m_chunkBytes, windowSize - m_position);
    m_chunk = m_behind->chunk(size);
    if (!m_chunk.bytes && size > n) {
        // Without the memory for a chunk the piece alone is handed out.
        size = n;
        m_chunk = m_behind->chunk(size);
    }
    if (!m_chunk.bytes)
        return Status_IOError;
    m_mapped = m_chunk.bytes.get();
    m_mappedBegin = m_position;
    m_mappedSize = size;
    m_buffer = m_mapped;
    m_position += n;
    return Status_Ok;
}

Status CedSubFileDataStorageWriter::finishBehind()
{
    m_buffer = nullptr;
    if (!m_mapped)
        return Status_Ok;
    // Saved before the reset, as put needs it: a chunk begun at 4000 with the position at 4300
    // stores 300 bytes.
    const quint64 begin = m_mappedBegin;
    m_mapped = nullptr;
    m_mappedBegin = 0;
    m_mappedSize = 0;
    // The pieces handed out, the rest of the chunk left as the window holds it.
    return m_behind->put(m_storage, begin, std::move(m_chunk), m_position - begin);
}

Status CedSubFileDataStorageWriter::finish()
{
    if (m_behind)
        return finishBehind();
    m_buffer = nullptr;
    if (!m_mapped)
        return Status_Ok;
    uchar* mapped = m_mapped;
    // Forgotten before the release, so a failed write back is reported once and the next finish
    // returns Status_Ok.
    m_mapped = nullptr;
    m_mappedBegin = 0;
    m_mappedSize = 0;
    return m_storage->unmapWrite(mapped);
}

uchar* CedSubFileDataStorageWriter::buffer() const
{
    return m_buffer;
}

quint64 CedSubFileDataStorageWriter::position() const
{
    return m_position;
}

} // namespace Vtl15
