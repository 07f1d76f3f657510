#include "Vtl15CmaR26DirectoryList.h"

namespace Vtl15 {

Vtl15CmaR26DirectoryList::~Vtl15CmaR26DirectoryList() = default;

Vtl15CmsR26FileNameSizeDateTime Vtl15CmaR26DirectoryList::at(int index) const
{
    // QList::value() accepts a negative or too large index, whereas QList::at() requires a valid
    // one.
    return m_entries.value(index);
}

} // namespace Vtl15
