#include "Vtl15CcfR82Card.h"

namespace Vtl15 {

Vtl15CcfR82Card::Vtl15CcfR82Card(std::shared_ptr<const Vtl15IefCardUnit> unit, QObject* parent)
    : Vtl15CcfR69Card(std::move(unit), parent)
{
}

} // namespace Vtl15
