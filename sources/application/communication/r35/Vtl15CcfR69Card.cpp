#include "Vtl15CcfR69Card.h"

namespace Vtl15 {

Vtl15CcfR69Card::Vtl15CcfR69Card(std::shared_ptr<const Vtl15IefCardUnit> unit, QObject* parent)
    : Vtl15CcfR43Card(std::move(unit), parent)
{
}

} // namespace Vtl15
