#include "Vtl15IctR18Card.h"

namespace Vtl15 {

Vtl15IctR18Card::Vtl15IctR18Card(const QString& moduleId, QObject* parent)
    : Vtl15IctR35Card(moduleId, parent)
{
}

Vtl15IctR18Card::~Vtl15IctR18Card() = default;

} // namespace Vtl15
