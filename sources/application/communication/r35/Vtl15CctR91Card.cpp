#include "Vtl15CctR91Card.h"

#include "Vtl15CctR91TaskSpoolerCard.h"

namespace Vtl {

Vtl15CctR91Card::Vtl15CctR91Card(const QString& moduleId, QObject* parent)
    : Vtl15IctR91Card(moduleId, std::make_unique<Vtl15CctR91TaskSpoolerCard>(moduleId), parent)
{
}

Vtl15CctR91Card::~Vtl15CctR91Card() = default;

} // namespace Vtl
