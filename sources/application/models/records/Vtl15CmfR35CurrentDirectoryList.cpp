/*
 * Gives tolerant access by index and compares two listings pairwise through the R35 entry
 * comparator.
 */
#include "Vtl15CmfR35CurrentDirectoryList.h"

#include "Vtl15CegcR35FileNameSizeDateTime.h"

namespace Vtl15 {

Vtl15CmfR35CurrentDirectoryList::~Vtl15CmfR35CurrentDirectoryList() = default;

Vtl15CmsR26FileNameSizeDateTime Vtl15CmfR35CurrentDirectoryList::entry(int index) const
{
    return m_entries.value(index);
}

bool operator==(const Vtl15CmfR35CurrentDirectoryList& a, const Vtl15CmfR35CurrentDirectoryList& b)
{
    // Equal sizes keep b.m_entries.at(i) in range below.
    if (a.m_entries.size() != b.m_entries.size())
        return false;
    for (int i = 0; i < a.m_entries.size(); ++i) {
        // Position counts: the same two entries in swapped order make the lists unequal.
        if (!Vtl15CegcR35FileNameSizeDateTime::isEqual(a.m_entries.at(i), b.m_entries.at(i)))
            return false;
    }
    return true;
}

} // namespace Vtl15
