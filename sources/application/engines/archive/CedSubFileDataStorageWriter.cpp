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

CedSubFileDataStorageWriter::~CedSubFileDataStorageWriter()
{
    finish();
}

Status CedSubFileDataStorageWriter::next(quint64 n)
{
    const quint64 end = m_position + n;
    if (m_chunkBytes > 0 && m_mapped && m_position >= m_mappedBegin
        && end <= m_mappedBegin + m_mappedSize) {
        m_buffer = m_mapped + (m_position - m_mappedBegin);
        m_position = end;
        return Status_Ok;
    }
    const Status released = finish();
    if (released != Status_Ok)
        return released;
    if (!m_storage)
        return Status_IOError;
    quint64 size = n;
    const quint64 windowSize = m_storage->size();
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

Status CedSubFileDataStorageWriter::finish()
{
    m_buffer = nullptr;
    if (!m_mapped)
        return Status_Ok;
    uchar* mapped = m_mapped;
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
