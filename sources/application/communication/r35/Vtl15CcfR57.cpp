#include "Vtl15CcfR57.h"

namespace Vtl15 {

Vtl15CcfR57::~Vtl15CcfR57() = default;

Status Vtl15CcfR57::diskFormat(Vtl15Imo&)
{
    return Status_Ok;
}

} // namespace Vtl15
