/*
 * Creates a storage reader and attaches it before handing it out, falling back to an empty reader
 * on failure, so callers of the overload with a range need no error path.
 */
#include "Vtl15CestEventsE1TableReaderFactory.h"

#include "Vtl15CestEventsEmptyReader.h"
#include "Vtl15CestEventsStorageReader.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CestEventsE1TableReaderFactory::Vtl15CestEventsE1TableReaderFactory(
    const Vtl15IeaArchiver& archive, const QVector<Vtl15CmgValueMacroType>& keys,
    int passivePowerMethod)
    : m_archive(archive)
    , m_keys(keys)
    , m_passivePowerMethod(passivePowerMethod)
{
}

std::unique_ptr<Vtl15IestEventsReader>
Vtl15CestEventsE1TableReaderFactory::create(const Vtl15CmtDateTimeRange& range) const
{
    auto reader = std::make_unique<Vtl15CestEventsStorageReader>(m_archive, m_keys, range,
                                                                 m_passivePowerMethod);
    const Status attached = reader->attach();
    if (attached != Status_Ok) {
        qWarning() << "pEventsReader->attach() failed, returning empty. status:" << attached;
        return std::make_unique<Vtl15CestEventsEmptyReader>();
    }
    return reader;
}

std::unique_ptr<Vtl15IestEventsReader> Vtl15CestEventsE1TableReaderFactory::create() const
{
    Vtl15CmtDateTimeRange range;
    // Null, not the empty reader, reports this failure: without a recording range there is nothing
    // to pass to the other overload, so callers of this one must test the result.
    if (Vtl15CestEventsStorageReader::recordingRange(m_archive, range) != Status_Ok)
        return nullptr;
    return create(range);
}

} // namespace Vtl15
