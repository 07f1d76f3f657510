#include "Vtl15IctR43Card.h"

namespace Vtl15 {

Vtl15IctR43Card::Vtl15IctR43Card(const QString& moduleId, QObject* parent)
    : Vtl15IctR35Card(moduleId, parent)
{
}

Vtl15IctR43Card::~Vtl15IctR43Card() = default;

} // namespace Vtl15
