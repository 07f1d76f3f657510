#include "Vtl15IctR57Card.h"

namespace Vtl15 {

Vtl15IctR57Card::Vtl15IctR57Card(const QString& moduleId, QObject* parent)
    : Vtl15IctR35Card(moduleId, parent)
{
}

Vtl15IctR57Card::~Vtl15IctR57Card() = default;

} // namespace Vtl15
