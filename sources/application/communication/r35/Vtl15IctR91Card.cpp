#include "Vtl15IctR91Card.h"

namespace Vtl {

Vtl15IctR91Card::Vtl15IctR91Card(const QString& moduleId, QObject* parent)
    : Vtl15::Vtl15IctR35Card(moduleId, parent)
{
}

Vtl15IctR91Card::~Vtl15IctR91Card() = default;

} // namespace Vtl
