/*
 * Takes a write buffer from the storage at construction and hands it back at most once, through
 * release() or else the destructor, which can only log a failed write-back.
 */
#include "CedWritableDataMap.h"

#include <QtCore/QDebug>

#include <utility>

namespace Vtl15 {

CedWritableDataMap::CedWritableDataMap(IedDataStoragePtr storage, quint64 offset, quint64 size)
    : m_storage(std::move(storage))
    , m_data(m_storage ? m_storage->mapWrite(offset, size) : nullptr)
{
}

CedWritableDataMap::~CedWritableDataMap()
{
    const Status status = release();
    if (status != Status_Ok)
        qWarning() << "Unable to write back a data map. status:"
                   << qPrintable(statusToString(status));
}

uchar* CedWritableDataMap::data() const
{
    return m_data;
}

Status CedWritableDataMap::release()
{
    if (!m_data)
        return Status_Ok;
    uchar* data = m_data;
    // Cleared before the call, so a second release() cannot hand back the same address.
    m_data = nullptr;
    return m_storage->unmapWrite(data);
}

} // namespace Vtl15
