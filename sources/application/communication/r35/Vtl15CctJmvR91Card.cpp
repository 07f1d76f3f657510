/*
 * Forwards the module name and parent to the R91 card link template.
 */
#include "Vtl15CctJmvR91Card.h"

namespace Vtl {

Vtl15CctJmvR91Card::Vtl15CctJmvR91Card(const QString& moduleId, QObject* parent)
    : R91ModelCard(moduleId, parent)
{
}

Vtl15CctJmvR91Card::~Vtl15CctJmvR91Card() = default;

} // namespace Vtl
