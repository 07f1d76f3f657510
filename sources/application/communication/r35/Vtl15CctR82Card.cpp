#include "Vtl15CctR82Card.h"

#include "Vtl15CctR82TaskSpoolerCard.h"

namespace Vtl15 {

Vtl15CctR82Card::Vtl15CctR82Card(const QString& moduleId, QObject* parent)
    : Vtl15CctR35Card(moduleId, std::make_unique<Vtl15CctR82TaskSpoolerCard>(moduleId), parent)
{
}

} // namespace Vtl15
