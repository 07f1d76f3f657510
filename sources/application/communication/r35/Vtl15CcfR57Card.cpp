#include "Vtl15CcfR57Card.h"

namespace Vtl15 {

Vtl15CcfR57Card::Vtl15CcfR57Card(std::shared_ptr<const Vtl15IefCardUnit> unit, QObject* parent)
    : Vtl15CcfR35Card(std::move(unit), parent)
{
}

} // namespace Vtl15
