#include "Vtl15CctR43Card.h"

namespace Vtl15 {

Vtl15CctR43Card::Vtl15CctR43Card(const QString& moduleId, QObject* parent)
    : R35ModelCard(moduleId, parent)
{
}

Vtl15CctR43Card::~Vtl15CctR43Card() = default;

} // namespace Vtl15
