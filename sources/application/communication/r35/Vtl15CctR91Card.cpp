#include "Vtl15CctR91Card.h"

namespace Vtl {

Vtl15CctR91Card::Vtl15CctR91Card(const QString& moduleId, QObject* parent)
    : R91ModelCard(moduleId, parent)
{
}

Vtl15CctR91Card::~Vtl15CctR91Card() = default;

} // namespace Vtl
