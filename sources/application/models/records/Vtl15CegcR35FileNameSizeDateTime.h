#pragma once

#include "Vtl15CmsR26FileNameSizeDateTime.h"

namespace Vtl15 {

// Compares two directory entries of an R35-family card: equal name, extension, size and time
// stamp.
class Vtl15CegcR35FileNameSizeDateTime
{
public:
    virtual ~Vtl15CegcR35FileNameSizeDateTime();

    static bool isEqual(const Vtl15CmsR26FileNameSizeDateTime& one,
                        const Vtl15CmsR26FileNameSizeDateTime& two);
};

} // namespace Vtl15
