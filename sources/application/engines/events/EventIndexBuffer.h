#pragma once

#include "IedDataStorage.h"

#include <cstdlib>
#include <memory>

namespace Vtl15 {

// The bytes of one index entry built in memory and then written into the entry at once: an index
// writer fills its nodes through buffers that are its own bytes, not copies written back one by
// one, and the entry takes them in one write. Zeroed, as a fresh entry reads, and had at the first
// map, on the thread that fills it. Buffers are released by nothing but their storage; after
// release() the storage holds no bytes (every map gives null). One thread at a time.
class EventIndexBuffer final : public IedDataStorage
{
public:
    explicit EventIndexBuffer(quint64 size);

    quint64 size() const override { return m_size; }
    const uchar* mapRead(quint64 offset, quint64 size) override;
    Status unmapRead(const uchar* data) override;
    uchar* mapWrite(quint64 offset, quint64 size) override;
    Status unmapWrite(uchar* data) override;

    // Writes the bytes into entry from its start and gives the memory back. Status_NoResources
    // when the memory cannot be had; the entry's status otherwise.
    Status writeTo(IedDataStorage& entry);
    void release()
    {
        m_data.reset();
        m_released = true;
    }

private:
    struct Free
    {
        void operator()(uchar* data) const { std::free(data); }
    };
    bool holds(const uchar* data) const
    {
        return m_data && data >= m_data.get() && data <= m_data.get() + m_size;
    }
    // The bytes, had when first asked for; null when they cannot be had or were released.
    uchar* bytes();

    std::unique_ptr<uchar, Free> m_data;
    quint64 m_size = 0;
    bool m_released = false;
};

} // namespace Vtl15
