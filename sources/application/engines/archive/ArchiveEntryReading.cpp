#include "ArchiveEntryReading.h"

#include "Vtl15IeaArchiver.h"

#include <QtCore/QDebug>

#include <limits>

namespace Vtl15 {

QByteArray readArchiveEntry(const Vtl15IeaArchiver& archive, const QString& name)
{
    IedDataStoragePtr storage;
    if (archive.entry(name, storage) != Status_Ok || !storage)
        return QByteArray();
    const quint64 size = storage->size();
    const uchar* data =
        size <= quint64(std::numeric_limits<int>::max()) ? storage->mapRead(0, size) : nullptr;
    if (!data) {
        qWarning() << name << "not read";
        return QByteArray();
    }
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    if (storage->unmapRead(data) != Status_Ok)
        return QByteArray();
    return bytes;
}

} // namespace Vtl15
