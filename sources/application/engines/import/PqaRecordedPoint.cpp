/*
 * Keeps built column records in a linearly searched list and holds the program-wide point source
 * behind a mutex. The source is returned by value, so callers run their copy after the lock is
 * released.
 */
#include "PqaRecordedPoint.h"

#include <QtCore/QMutex>

namespace Vtl15 {

namespace {

QMutex& sourceMutex()
{
    static QMutex mutex;
    return mutex;
}

PqaRecordedPointSource& installedSource()
{
    static PqaRecordedPointSource source;
    return source;
}

} // namespace

bool PqaSchemaRecords::record(const std::shared_ptr<const Vtl15IestA1SchemaSettings>& settings,
                              std::type_index kind, int blockClass, const Make& make,
                              Vtl15CmstAggregateColumnDescriptionRecord& record)
{
    for (const Kept& kept : m_kept) {
        // Settings match by pointer, not content.
        if (kept.settings == settings && kept.kind == kind && kept.blockClass == blockClass) {
            record = kept.record;
            return true;
        }
    }
    if (!make || !make(record))
        return false;
    // Reached only after make succeeded, so a failed build is tried again on the next request.
    m_kept.push_back(Kept{settings, kind, blockClass, record});
    return true;
}

void setPqaRecordedPointSource(PqaRecordedPointSource source)
{
    const QMutexLocker lock(&sourceMutex());
    installedSource() = std::move(source);
}

PqaRecordedPointSource pqaRecordedPointSource()
{
    const QMutexLocker lock(&sourceMutex());
    return installedSource();
}

} // namespace Vtl15
