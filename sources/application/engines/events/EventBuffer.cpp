#include "EventBuffer.h"

#include <cstdlib>
#include <utility>

namespace Vtl15 {

EventBuffer::EventBuffer(std::size_t bytes)
{
    if (bytes == 0)
        return;
    m_data = static_cast<uchar*>(std::malloc(bytes));
    m_size = m_data ? bytes : 0;
}

EventBuffer::~EventBuffer()
{
    release();
}

EventBuffer::EventBuffer(EventBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
{
}

EventBuffer& EventBuffer::operator=(EventBuffer&& other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

void EventBuffer::release()
{
    std::free(m_data);
    m_data = nullptr;
    m_size = 0;
}

} // namespace Vtl15
