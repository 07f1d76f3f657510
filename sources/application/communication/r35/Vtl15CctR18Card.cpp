/*
 * Forwards the module name and parent to the card link template.
 */
#include "Vtl15CctR18Card.h"

namespace Vtl15 {

Vtl15CctR18Card::Vtl15CctR18Card(const QString& moduleId, QObject* parent)
    : R35ModelCard(moduleId, parent)
{
}

Vtl15CctR18Card::~Vtl15CctR18Card() = default;

} // namespace Vtl15
