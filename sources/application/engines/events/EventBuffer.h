#pragma once

#include <QtCore/QtGlobal>

#include <cstddef>

namespace Vtl15 {

// A large block of working memory of the event import, left uninitialised. Pages are only taken
// as the block is written, in the system's small pages: a block advised for 2 MiB pages made the
// first write of each of them wait while the system gathered a free large page, milliseconds at a
// time on a busy machine, longer than all the small pages' faults of the block together. Move
// only.
class EventBuffer
{
public:
    EventBuffer() = default;
    // Null data() when the memory cannot be had.
    explicit EventBuffer(std::size_t bytes);
    ~EventBuffer();

    EventBuffer(EventBuffer&& other) noexcept;
    EventBuffer& operator=(EventBuffer&& other) noexcept;
    EventBuffer(const EventBuffer&) = delete;
    EventBuffer& operator=(const EventBuffer&) = delete;

    uchar* data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    void release();

    uchar* m_data = nullptr;
    std::size_t m_size = 0;
};

} // namespace Vtl15
