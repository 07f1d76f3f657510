#include "Vtl15CcfR64Card.h"

namespace Vtl15 {

Vtl15CcfR64Card::Vtl15CcfR64Card(std::shared_ptr<const Vtl15IefCardUnit> unit, QObject* parent)
    : Vtl15CcfR35Card(std::move(unit), parent)
{
}

} // namespace Vtl15
