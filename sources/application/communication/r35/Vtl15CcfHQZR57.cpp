/*
 * Reports a disk format as done without sending a telegram.
 */
#include "Vtl15CcfHQZR57.h"

namespace Vtl15 {

Vtl15CcfHQZR57::~Vtl15CcfHQZR57() = default;

Status Vtl15CcfHQZR57::diskFormat(Vtl15Imo&)
{
    return Status_Ok;
}

} // namespace Vtl15
