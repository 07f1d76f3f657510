#include "Vtl15IctR91psCard.h"

namespace Vtl {

Vtl15IctR91psCard::Vtl15IctR91psCard(const QString& moduleId, QObject* parent)
    : Vtl15::Vtl15IctR35Card(moduleId, parent)
{
}

Vtl15IctR91psCard::~Vtl15IctR91psCard() = default;

} // namespace Vtl
