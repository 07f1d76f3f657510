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
    // Read straight into the bytes handed back, without a buffer of the window's own.
    QByteArray bytes;
    if (size <= quint64(std::numeric_limits<int>::max()))
        bytes = QByteArray(int(size), Qt::Uninitialized);
    if (bytes.size() != int(size)
        || storage->read(0, reinterpret_cast<uchar*>(bytes.data()), size) != Status_Ok) {
        qWarning() << name << "not read";
        return QByteArray();
    }
    return bytes;
}

} // namespace Vtl15
