#include "Vtl15IctR69Card.h"

namespace Vtl15 {

Vtl15IctR69Card::Vtl15IctR69Card(const QString& moduleId, QObject* parent)
    : Vtl15IctR43Card(moduleId, parent)
{
}

Vtl15IctR69Card::~Vtl15IctR69Card() = default;

} // namespace Vtl15
