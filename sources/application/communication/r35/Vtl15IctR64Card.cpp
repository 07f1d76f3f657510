#include "Vtl15IctR64Card.h"

namespace Vtl15 {

Vtl15IctR64Card::Vtl15IctR64Card(const QString& moduleId, QObject* parent)
    : Vtl15IctR35Card(moduleId, parent)
{
}

Vtl15IctR64Card::~Vtl15IctR64Card() = default;

} // namespace Vtl15
