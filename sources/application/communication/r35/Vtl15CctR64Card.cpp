#include "Vtl15CctR64Card.h"

namespace Vtl15 {

Vtl15CctR64Card::Vtl15CctR64Card(const QString& moduleId, QObject* parent)
    : R35ModelCard(moduleId, parent)
{
}

Vtl15CctR64Card::~Vtl15CctR64Card() = default;

} // namespace Vtl15
