#include "Vtl15CcfR43Card.h"

namespace Vtl15 {

Vtl15CcfR43Card::Vtl15CcfR43Card(std::shared_ptr<const Vtl15IefCardUnit> unit, QObject* parent)
    : Vtl15CcfR35Card(std::move(unit), parent)
{
}

} // namespace Vtl15
