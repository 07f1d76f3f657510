/*
 * Carries a removal request and compares two of them by type, path and kind.
 */
#include "Vtl15CmotFileRemove.h"

namespace Vtl15 {

Vtl15CmotFileRemove::Vtl15CmotFileRemove(const QString& path, bool isFile)
    : m_path(path)
    , m_isFile(isFile)
{
}

bool Vtl15CmotFileRemove::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotFileRemove>(*this, other);
}

bool Vtl15CmotFileRemove::equals(const Vtl15CmotFileRemove& other) const
{
    // The same path removed as a file and as a directory gives two different operations.
    return type() == other.type() && m_path == other.m_path && m_isFile == other.m_isFile;
}

} // namespace Vtl15
