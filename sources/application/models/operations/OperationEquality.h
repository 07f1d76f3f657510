#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// The one pattern of every isEqual: the same type, an object of the class T that compares, and
// T's own equals. T is the intermediate base where a read and a write class share their fields.
template <typename T>
bool equalOperations(const T& self, const Vtl15Imo& other)
{
    if (!self.isSameType(other))
        return false;
    const T* same = dynamic_cast<const T*>(&other);
    return same != nullptr && self.equals(*same);
}

} // namespace Vtl15
