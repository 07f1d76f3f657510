#include "Vtl15CctR64Card.h"

#include "Vtl15CctR64TaskSpoolerCard.h"

namespace Vtl15 {

Vtl15CctR64Card::Vtl15CctR64Card(const QString& moduleId, QObject* parent)
    : Vtl15CctR35Card(moduleId, std::make_unique<Vtl15CctR64TaskSpoolerCard>(moduleId), parent)
{
}

} // namespace Vtl15
