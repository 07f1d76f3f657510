#include "Vtl15CpiRegistrationRecord.h"

namespace Vtl15 {

Vtl15CpiRegistrationRecord::Vtl15CpiRegistrationRecord(quint32 indexDir, const QString& name,
                                                       const Vtl15CmtDateTimeRange& range,
                                                       bool standard, qint64 size)
    : m_indexDir(indexDir)
    , m_name(name)
    , m_range(range)
    , m_standard(standard)
    , m_size(size)
{
}

bool Vtl15CpiRegistrationRecord::operator==(const Vtl15CpiRegistrationRecord& other) const
{
    return m_indexDir == other.m_indexDir && m_name == other.m_name && m_range == other.m_range
        && m_standard == other.m_standard && m_size == other.m_size;
}

QDebug operator<<(QDebug debug, const Vtl15CpiRegistrationRecord& record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "[Vtl15::Vtl15CpiRegistrationRecord]"
                    << "\n\t IndexDir:" << record.indexDir() << "\n\t Name:" << record.name()
                    << "\n\t Range:" << record.range().begin() << " - " << record.range().end()
                    << "\n\t isStandard:" << record.isStandard() << "\n\t Size:" << record.size();
    return debug;
}

} // namespace Vtl15
