#include "Vtl15IeaArchiver.h"

#include <limits>

namespace Vtl15 {

QByteArray Vtl15IeaArchiver::readEntry(const QString& name) const
{
    IedDataStoragePtr storage;
    if (entry(name, storage) != Status_Ok || !storage)
        return QByteArray();
    const quint64 size = storage->size();
    if (size > quint64(std::numeric_limits<int>::max()))
        return QByteArray();
    // Read straight into the bytes returned, without a buffer of the window's between.
    QByteArray bytes(int(size), Qt::Uninitialized);
    if (storage->read(0, reinterpret_cast<uchar*>(bytes.data()), size) != Status_Ok)
        return QByteArray();
    return bytes;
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
