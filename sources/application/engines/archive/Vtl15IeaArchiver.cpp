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
    const uchar* data = storage->mapRead(0, size);
    if (!data)
        return QByteArray();
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    if (storage->unmapRead(data) != Status_Ok)
        return QByteArray();
    return bytes;
}

} // namespace Vtl15
