/*
 * Maps an archive's small configuration entry and decodes its fields from the mapped bytes at each
 * call, caching nothing. attach() sets the storage handle and the window pointer together and
 * detach() clears both, so the reading methods need to test only the pointer. Both range ends go
 * through fromMicroseconds on their way from stored to returned times.
 */
#include "Vtl15CestMetaConfigReader.h"

#include "ArchiveEntryNames.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <limits>

namespace Vtl15 {

namespace {

constexpr int kVersionOffset = 0;
constexpr int kBeginOffset = 4;
constexpr int kEndOffset = 12;
constexpr quint64 kNanosecondsPerMicrosecond = 1000;

// Microseconds to a time stamp; all ones when the nanoseconds do not fit in 64 bits.
Vtl15CmtDateTime fromMicroseconds(quint64 microseconds)
{
    constexpr quint64 kAllOnes = std::numeric_limits<quint64>::max();
    // Dividing the limit keeps the test itself from overflowing: 18446744073709551 microseconds
    // still multiply, one more gives all ones.
    if (microseconds > kAllOnes / kNanosecondsPerMicrosecond)
        return Vtl15CmtDateTime(kAllOnes);
    return Vtl15CmtDateTime(microseconds * kNanosecondsPerMicrosecond);
}

} // namespace

Vtl15CestMetaConfigReader::Vtl15CestMetaConfigReader(const Vtl15IeaArchiver& archive)
    : m_archive(&archive)
{
}

Vtl15CestMetaConfigReader::~Vtl15CestMetaConfigReader()
{
    detach();
}

Status Vtl15CestMetaConfigReader::attach()
{
    if (m_storage || m_data != nullptr) {
        qWarning() << "Already attached";
        return Status_OperationError;
    }
    IedDataStoragePtr storage;
    const Status status = m_archive->entry(metaConfigEntryName(), storage);
    if (status != Status_Ok)
        return status;
    if (!storage)
        return Status_NoResources;
    const uchar* data = storage->mapRead(0, kEntrySizeBytes);
    if (data == nullptr)
        return Status_NoResources;
    // Stored only once the mapping has succeeded, so a failed attach leaves the reader detached
    // and attach() can be called again.
    m_storage = storage;
    m_data = data;
    return Status_Ok;
}

void Vtl15CestMetaConfigReader::detach()
{
    // The window is given back through the storage that mapped it, hence before the handle is
    // dropped. A repeated call finds both empty and does nothing.
    if (m_data != nullptr && m_storage)
        m_storage->unmapRead(m_data);
    m_data = nullptr;
    m_storage.reset();
}

bool Vtl15CestMetaConfigReader::isVersion6() const
{
    if (m_data == nullptr) {
        qWarning() << "readRange Error";
        return false;
    }
    return qFromLittleEndian<qint32>(m_data + kVersionOffset) == kCurrentArchiveVersion;
}

Vtl15CmtDateTimeRange Vtl15CestMetaConfigReader::readRange() const
{
    if (m_data == nullptr) {
        qWarning() << "readRange Error";
        return Vtl15CmtDateTimeRange();
    }
    const Vtl15CmtDateTime begin =
        fromMicroseconds(qFromLittleEndian<quint64>(m_data + kBeginOffset));
    const Vtl15CmtDateTime end = fromMicroseconds(qFromLittleEndian<quint64>(m_data + kEndOffset));
    // The range logs a reversed pair (" rFrom:" ... " rTo:") and keeps its end.
    return Vtl15CmtDateTimeRange(begin, end);
}

} // namespace Vtl15
