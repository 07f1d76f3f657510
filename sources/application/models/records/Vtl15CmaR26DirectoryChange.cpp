/*
 * Resets the record by assigning a default-constructed one, which brings back
 * Command_RootDirectory.
 */
#include "Vtl15CmaR26DirectoryChange.h"

namespace Vtl15 {

Vtl15CmaR26DirectoryChange::~Vtl15CmaR26DirectoryChange() = default;

void Vtl15CmaR26DirectoryChange::clear()
{
    *this = Vtl15CmaR26DirectoryChange();
}

} // namespace Vtl15
