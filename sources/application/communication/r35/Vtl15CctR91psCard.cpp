#include "Vtl15CctR91psCard.h"

namespace Vtl {

Vtl15CctR91psCard::Vtl15CctR91psCard(const QString& moduleId, QObject* parent)
    : R91ModelCard(moduleId, parent)
{
}

Vtl15CctR91psCard::~Vtl15CctR91psCard() = default;

} // namespace Vtl
