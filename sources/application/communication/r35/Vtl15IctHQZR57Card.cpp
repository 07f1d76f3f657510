#include "Vtl15IctHQZR57Card.h"

namespace Vtl15 {

Vtl15IctHQZR57Card::Vtl15IctHQZR57Card(const QString& moduleId, QObject* parent)
    : Vtl15IctR35Card(moduleId, parent)
{
}

Vtl15IctHQZR57Card::~Vtl15IctHQZR57Card() = default;

} // namespace Vtl15
