/*
 * Forwards the module name and parent to the card link template.
 */
#include "Vtl15CctHQZR57Card.h"

namespace Vtl15 {

Vtl15CctHQZR57Card::Vtl15CctHQZR57Card(const QString& moduleId, QObject* parent)
    : R35ModelCard(moduleId, parent)
{
}

Vtl15CctHQZR57Card::~Vtl15CctHQZR57Card() = default;

} // namespace Vtl15
