/*
 * Forwards the module name and parent to the card link template.
 */
#include "Vtl15CctR35Card.h"

namespace Vtl15 {

Vtl15CctR35Card::Vtl15CctR35Card(const QString& moduleId, QObject* parent)
    : R35ModelCard(moduleId, parent)
{
}

Vtl15CctR35Card::~Vtl15CctR35Card() = default;

} // namespace Vtl15
