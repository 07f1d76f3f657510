#include "Vtl15CctHQZR57Card.h"

#include "Vtl15CcfHQZR57Card.h"

namespace Vtl15 {

Vtl15CctHQZR57Card::Vtl15CctHQZR57Card(const QString& moduleId, QObject* parent)
    : Vtl15CctR35Card(moduleId, std::make_unique<Vtl15CcfHQZR57Card>(), parent)
{
}

} // namespace Vtl15
