/*
 * Only hands the card unit to the base; the header supplies the identification file.
 */
#include "Vtl15CcfHQZR57Card.h"

namespace Vtl15 {

Vtl15CcfHQZR57Card::Vtl15CcfHQZR57Card(std::shared_ptr<const Vtl15IefCardUnit> unit,
                                       QObject* parent)
    : Vtl15CcfR35Card(std::move(unit), parent)
{
}

} // namespace Vtl15
