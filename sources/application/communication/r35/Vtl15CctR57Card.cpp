#include "Vtl15CctR57Card.h"

namespace Vtl15 {

Vtl15CctR57Card::Vtl15CctR57Card(const QString& moduleId, QObject* parent)
    : R35ModelCard(moduleId, parent)
{
}

Vtl15CctR57Card::~Vtl15CctR57Card() = default;

} // namespace Vtl15
