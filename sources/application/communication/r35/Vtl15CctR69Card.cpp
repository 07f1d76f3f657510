#include "Vtl15CctR69Card.h"

#include "Vtl15CcfR69Card.h"

namespace Vtl15 {

Vtl15CctR69Card::Vtl15CctR69Card(const QString& moduleId, QObject* parent)
    : Vtl15CctR35Card(moduleId, std::make_unique<Vtl15CcfR69Card>(), parent)
{
}

} // namespace Vtl15
