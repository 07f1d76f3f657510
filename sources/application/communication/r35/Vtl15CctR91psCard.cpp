#include "Vtl15CctR91psCard.h"

#include "Vtl15CctR91psTaskSpoolerCard.h"

namespace Vtl {

Vtl15CctR91psCard::Vtl15CctR91psCard(const QString& moduleId, QObject* parent)
    : Vtl15IctR91Card(moduleId, std::make_unique<Vtl15CctR91psTaskSpoolerCard>(moduleId), parent)
{
}

Vtl15CctR91psCard::~Vtl15CctR91psCard() = default;

} // namespace Vtl
