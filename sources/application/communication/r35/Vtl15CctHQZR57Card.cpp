#include "Vtl15CctHQZR57Card.h"

#include "Vtl15CctHQZR57TaskSpoolerCard.h"

namespace Vtl15 {

Vtl15CctHQZR57Card::Vtl15CctHQZR57Card(const QString& moduleId, QObject* parent)
    : Vtl15CctR35Card(moduleId, std::make_unique<Vtl15CctHQZR57TaskSpoolerCard>(moduleId), parent)
{
}

} // namespace Vtl15
