#include "Vtl15IeaArchiver.h"

#include <QtCore/QDebug>

#include <limits>
#include <new>

namespace Vtl15 {

QByteArray Vtl15IeaArchiver::readEntry(const QString& name) const
{
    IedDataStoragePtr storage;
    if (entry(name, storage) != Status_Ok || !storage)
        return QByteArray();
    const quint64 size = storage->size();
    if (size > quint64(std::numeric_limits<int>::max()))
        return QByteArray();
    // A window's size can come from the file itself (an earlier archive declares each entry's),
    // and such a window may run past the end of its file: its last byte is read before its size
    // is allocated, so that a damaged size costs no more than the bytes the file holds.
    uchar last = 0;
    if (size > 0 && storage->read(size - 1, &last, 1) != Status_Ok)
        return QByteArray();
    try {
        // Read straight into the bytes returned, without a buffer of the window's between.
        QByteArray bytes(int(size), Qt::Uninitialized);
        if (storage->read(0, reinterpret_cast<uchar*>(bytes.data()), size) != Status_Ok)
            return QByteArray();
        return bytes;
    } catch (const std::bad_alloc&) {
        qWarning() << "Out of memory for a buffer of" << size << "bytes of" << name;
        return QByteArray();
    }
}

Status Vtl15IeaArchiver::entrySize(const QString& name, quint64& size) const
{
    size = 0;
    IedDataStoragePtr storage;
    const Status status = entry(name, storage);
    if (status != Status_Ok)
        return status;
    if (!storage)
        return Status_ReadError;
    size = storage->size();
    return Status_Ok;
}

} // namespace Vtl15
