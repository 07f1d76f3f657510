#include "EventIndexBuffer.h"

namespace Vtl15 {

EventIndexBuffer::EventIndexBuffer(quint64 size)
    : m_size(size)
{
}

uchar* EventIndexBuffer::bytes()
{
    // Zeroed by the system for large sizes, page by page as they are first touched.
    if (!m_data && !m_released && m_size <= kMaxBufferBytes)
        m_data.reset(static_cast<uchar*>(std::calloc(std::size_t(m_size == 0 ? 1 : m_size), 1)));
    return m_data.get();
}

const uchar* EventIndexBuffer::mapRead(quint64 offset, quint64 size)
{
    if (offset > m_size || size > m_size - offset || !bytes())
        return nullptr;
    return m_data.get() + offset;
}

Status EventIndexBuffer::unmapRead(const uchar* data)
{
    return holds(data) ? Status_Ok : Status_IOError;
}

uchar* EventIndexBuffer::mapWrite(quint64 offset, quint64 size)
{
    if (offset > m_size || size > m_size - offset || !bytes())
        return nullptr;
    return m_data.get() + offset;
}

Status EventIndexBuffer::unmapWrite(uchar* data)
{
    return holds(data) ? Status_Ok : Status_RemoveError;
}

Status EventIndexBuffer::writeTo(IedDataStorage& entry)
{
    const uchar* data = bytes();
    const Status written = !data ? Status_NoResources
        : m_size == 0            ? Status_Ok
                                 : entry.write(0, data, m_size);
    release();
    return written;
}

} // namespace Vtl15
