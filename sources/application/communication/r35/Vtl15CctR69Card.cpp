#include "Vtl15CctR69Card.h"

#include "Vtl15CctR69TaskSpoolerCard.h"

namespace Vtl15 {

Vtl15CctR69Card::Vtl15CctR69Card(const QString& moduleId, QObject* parent)
    : Vtl15CctR35Card(moduleId, std::make_unique<Vtl15CctR69TaskSpoolerCard>(moduleId), parent)
{
}

} // namespace Vtl15
