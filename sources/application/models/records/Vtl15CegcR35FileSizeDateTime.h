#pragma once

#include "Vtl15CmsR26FileSizeDateTime.h"

namespace Vtl15 {

// Compares the size-and-time parts of two directory entries of an R35-family card: equal when
// the sizes and the time stamps are equal.
class Vtl15CegcR35FileSizeDateTime
{
public:
    virtual ~Vtl15CegcR35FileSizeDateTime();

    static bool isEqual(const Vtl15CmsR26FileSizeDateTime& one,
                        const Vtl15CmsR26FileSizeDateTime& two);
};

} // namespace Vtl15
