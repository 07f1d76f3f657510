#include "CedSubFileDataStorageWriter.h"

#include <utility>

namespace Vtl15 {

CedSubFileDataStorageWriter::CedSubFileDataStorageWriter(IedDataStoragePtr storage)
    : m_storage(std::move(storage))
{
}

CedSubFileDataStorageWriter::~CedSubFileDataStorageWriter()
{
    finish();
}

Status CedSubFileDataStorageWriter::next(quint64 n)
{
    const Status released = finish();
    if (released != Status_Ok)
        return released;
    if (!m_storage)
        return Status_IOError;
    m_buffer = m_storage->mapWrite(m_position, n);
    if (!m_buffer)
        return Status_IOError;
    m_position += n;
    return Status_Ok;
}

Status CedSubFileDataStorageWriter::finish()
{
    if (!m_buffer)
        return Status_Ok;
    uchar* buffer = m_buffer;
    m_buffer = nullptr;
    return m_storage->unmapWrite(buffer);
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
