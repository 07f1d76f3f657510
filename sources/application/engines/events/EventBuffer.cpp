#include "EventBuffer.h"

#include <cstdlib>
#include <utility>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace Vtl15 {

namespace {

#ifdef Q_OS_LINUX
constexpr std::size_t kLargePageBytes = std::size_t(2) << 20;
#endif

} // namespace

EventBuffer::EventBuffer(std::size_t bytes)
{
    if (bytes == 0)
        return;
#ifdef Q_OS_LINUX
    if (bytes >= kLargePageBytes) {
        // Whole large pages, aligned, so that the kernel can back the block with them.
        const std::size_t rounded =
            (bytes + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
        m_data = static_cast<uchar*>(std::aligned_alloc(kLargePageBytes, rounded));
        if (m_data) {
            // Only advice: where large pages are off, the block is filled as ever.
            madvise(m_data, rounded, MADV_HUGEPAGE);
            m_size = bytes;
            return;
        }
    }
#endif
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
