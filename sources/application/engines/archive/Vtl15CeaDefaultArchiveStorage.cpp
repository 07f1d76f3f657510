#include "Vtl15CeaDefaultArchiveStorage.h"

#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15IeimRawArchive.h"

#include <QtCore/QBuffer>
#include <QtCore/QDebug>

#include <cstring>
#include <limits>

namespace Vtl15 {

Vtl15CeaDefaultArchiveStorage::Vtl15CeaDefaultArchiveStorage(const Vtl15IeimRawArchive* source,
                                                             Vtl15CeaArchiverTRVAR20* destination)
    : m_source(source)
    , m_destination(destination)
{
}

Vtl15CeaDefaultArchiveStorage::~Vtl15CeaDefaultArchiveStorage() = default;

bool Vtl15CeaDefaultArchiveStorage::readSource(const QString& name, QByteArray& bytes) const
{
    IedDataStoragePtr window;
    bool read = false;
    if (m_source && m_source->openEntry(name, window) == Status_Ok && window) {
        const quint64 size = window->size();
        // A QByteArray holds at most INT_MAX bytes; a larger window cannot be handed out whole.
        // The bytes are read straight into the array, without a buffer of the window's own.
        if (size <= quint64(std::numeric_limits<int>::max())) {
            QByteArray whole(int(size), Qt::Uninitialized);
            if (whole.size() == int(size)
                && window->read(0, reinterpret_cast<uchar*>(whole.data()), size) == Status_Ok) {
                bytes = whole;
                read = true;
            }
        }
    }
    if (!read)
        qWarning().noquote().nospace() << "Brak pliku [file=" << name << "]";
    return read;
}

void Vtl15CeaDefaultArchiveStorage::sourceBuffer(QBuffer& device, const QString& name)
{
    QByteArray bytes;
    if (!readSource(name, bytes))
        return;
    // A copy rather than a view of a mapping: the device may outlive this storage. An open
    // device is reopened in its mode, at the start of the new bytes.
    const QIODevice::OpenMode mode = device.openMode();
    if (device.isOpen())
        device.close();
    device.setData(bytes);
    if (mode != QIODevice::NotOpen)
        device.open(mode);
}

QByteArray Vtl15CeaDefaultArchiveStorage::sourceData(const QString& name)
{
    QByteArray bytes;
    readSource(name, bytes);
    return bytes;
}

Status Vtl15CeaDefaultArchiveStorage::writeEntry(const QByteArray& bytes, const QString& name)
{
    if (!m_destination)
        return Status_WriteError;
    Status status = m_destination->addEntry(name, bytes.size(), true);
    if (status != Status_Ok)
        return status;
    IedDataStoragePtr window;
    status = m_destination->entry(name, window);
    if (status != Status_Ok)
        return status;
    uchar* data = window ? window->mapWrite(0, quint64(bytes.size())) : nullptr;
    if (!data) {
        qWarning().noquote().nospace() << "Import [" << name << "] error";
        return Status_OperationError;
    }
    if (!bytes.isEmpty())
        std::memcpy(data, bytes.constData(), size_t(bytes.size()));
    return window->unmapWrite(data);
}

} // namespace Vtl15
