#include "Vtl15CctR18Card.h"

#include "Vtl15CcfR18Card.h"

namespace Vtl15 {

Vtl15CctR18Card::Vtl15CctR18Card(const QString& moduleId, QObject* parent)
    : Vtl15CctR35Card(moduleId, std::make_unique<Vtl15CcfR18Card>(), parent)
{
}

} // namespace Vtl15
