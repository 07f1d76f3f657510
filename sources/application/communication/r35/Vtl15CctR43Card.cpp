#include "Vtl15CctR43Card.h"

#include "Vtl15CctR43TaskSpoolerCard.h"

namespace Vtl15 {

Vtl15CctR43Card::Vtl15CctR43Card(const QString& moduleId, QObject* parent)
    : Vtl15CctR35Card(moduleId, std::make_unique<Vtl15CctR43TaskSpoolerCard>(moduleId), parent)
{
}

} // namespace Vtl15
