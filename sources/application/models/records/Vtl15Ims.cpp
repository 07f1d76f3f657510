/*
 * Gives records a default validity answer and their virtual destructor.
 */
#include "Vtl15Ims.h"

namespace Vtl15 {

Vtl15Ims::~Vtl15Ims() = default;

bool Vtl15Ims::isValid() const
{
    return true;
}

} // namespace Vtl15
