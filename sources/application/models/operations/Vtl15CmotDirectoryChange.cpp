#include "Vtl15CmotDirectoryChange.h"

namespace Vtl15 {

Vtl15CmotDirectoryChange::Vtl15CmotDirectoryChange(const QString& path)
    : m_path(path)
{
}

bool Vtl15CmotDirectoryChange::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotDirectoryChange>(*this, other);
}

bool Vtl15CmotDirectoryChange::equals(const Vtl15CmotDirectoryChange& other) const
{
    return type() == other.type();
}

} // namespace Vtl15
