/*
 * Carries a partial file read and compares two of them by request and received bytes.
 */
#include "Vtl15CmotFileRead.h"

namespace Vtl15 {

Vtl15CmotFileRead::Vtl15CmotFileRead(const QString& path, qint64 offset, qint32 size)
    : m_path(path)
    , m_offset(offset)
    , m_size(size)
{
}

bool Vtl15CmotFileRead::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotFileRead>(*this, other);
}

bool Vtl15CmotFileRead::equals(const Vtl15CmotFileRead& other) const
{
    // A read already filled with bytes differs from its unfilled copy; the progress notifier does
    // not count.
    return type() == other.type() && m_path == other.m_path && m_offset == other.m_offset
        && m_size == other.m_size && m_data == other.m_data;
}

} // namespace Vtl15
