/*
 * Forwards the card unit to the base class, nothing more.
 */
#include "Vtl15CcfR18Card.h"

namespace Vtl15 {

Vtl15CcfR18Card::Vtl15CcfR18Card(std::shared_ptr<const Vtl15IefCardUnit> unit, QObject* parent)
    : Vtl15CcfR35Card(std::move(unit), parent)
{
}

} // namespace Vtl15
