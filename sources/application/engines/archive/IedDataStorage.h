#pragma once

#include "Vtl15Status.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QtGlobal>

#include <cstring>

namespace Vtl15 {

// A byte window over one stored sub-file, read and written through buffers that are private
// copies of a range. A read buffer never changes the file; a write buffer holds the current bytes
// of its range and is copied into the file only when it is released. Every buffer must be released
// through the storage that produced it, exactly once. Implementations are usable from any thread.
class IedDataStorage
{
public:
    virtual ~IedDataStorage() = default;

    // Size of the window in bytes.
    virtual quint64 size() const = 0;

    // A copy of the bytes [offset, offset + size) of the window, or null when the range lies
    // outside the window, cannot be read completely, or is larger than one buffer can hold
    // (kMaxBufferBytes).
    virtual const uchar* mapRead(quint64 offset, quint64 size) = 0;
    // Releases a read buffer: Status_Ok, or Status_IOError when the buffer was not known.
    virtual Status unmapRead(const uchar* data) = 0;
    // Copies the bytes [offset, offset + size) of the window into data, as a read buffer over
    // them holds them, without a buffer of the storage's own: Status_Ok; Status_ReadError under
    // the conditions mapRead gives null.
    virtual Status read(quint64 offset, uchar* data, quint64 size);

    // A buffer holding the current bytes of [offset, offset + size), written back on unmapWrite;
    // null under the same conditions as mapRead.
    virtual uchar* mapWrite(quint64 offset, quint64 size) = 0;
    // Writes the buffer back and frees it: Status_Ok; Status_IOError on a short write (the buffer
    // is freed all the same); Status_RemoveError for an address that is not a live write buffer.
    virtual Status unmapWrite(uchar* data) = 0;
    // Writes size bytes at offset of the window, as a write buffer over them filled with the bytes
    // would: Status_Ok; Status_OperationError when the range lies outside the window;
    // Status_IOError on a short write.
    virtual Status write(quint64 offset, const uchar* data, quint64 size);

    // Largest size of one buffer.
    static constexpr quint64 kMaxBufferBytes = 0x7FFFFFFFull;
};

inline Status IedDataStorage::read(quint64 offset, uchar* data, quint64 size)
{
    const uchar* buffer = mapRead(offset, size);
    if (!buffer)
        return Status_ReadError;
    if (size > 0)
        std::memcpy(data, buffer, size_t(size));
    unmapRead(buffer);
    return Status_Ok;
}

inline Status IedDataStorage::write(quint64 offset, const uchar* data, quint64 size)
{
    if (offset > this->size() || size > this->size() - offset)
        return Status_OperationError;
    uchar* buffer = mapWrite(offset, size);
    if (!buffer)
        return Status_IOError;
    std::memcpy(buffer, data, std::size_t(size));
    return unmapWrite(buffer) == Status_Ok ? Status_Ok : Status_IOError;
}

using IedDataStoragePtr = QSharedPointer<IedDataStorage>;

} // namespace Vtl15
