#include "Vtl15CctR82Card.h"

#include "Vtl15CcfR82Card.h"

namespace Vtl15 {

Vtl15CctR82Card::Vtl15CctR82Card(const QString& moduleId, QObject* parent)
    : Vtl15CctR35Card(moduleId, std::make_unique<Vtl15CcfR82Card>(), parent)
{
}

} // namespace Vtl15
