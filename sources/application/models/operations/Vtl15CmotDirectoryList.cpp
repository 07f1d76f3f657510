#include "Vtl15CmotDirectoryList.h"

namespace Vtl15 {

bool Vtl15CmotDirectoryList::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotDirectoryList>(*this, other);
}

bool Vtl15CmotDirectoryList::equals(const Vtl15CmotDirectoryList& other) const
{
    return type() == other.type() && m_entries == other.m_entries;
}

QStringList Vtl15CmotDirectoryList::directoryNames() const
{
    QStringList names;
    for (const Vtl15CmgFileInfo& entry : m_entries) {
        if (entry.isDirectory())
            names.append(entry.fileName());
    }
    return names;
}

} // namespace Vtl15
