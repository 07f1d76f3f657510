#include "Vtl15CctR57Card.h"

#include "Vtl15CctR57TaskSpoolerCard.h"

namespace Vtl15 {

Vtl15CctR57Card::Vtl15CctR57Card(const QString& moduleId, QObject* parent)
    : Vtl15CctR35Card(moduleId, std::make_unique<Vtl15CctR57TaskSpoolerCard>(moduleId), parent)
{
}

} // namespace Vtl15
