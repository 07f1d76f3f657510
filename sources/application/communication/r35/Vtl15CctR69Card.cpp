#include "Vtl15CctR69Card.h"

namespace Vtl15 {

Vtl15CctR69Card::Vtl15CctR69Card(const QString& moduleId, QObject* parent)
    : R35ModelCard(moduleId, parent)
{
}

Vtl15CctR69Card::~Vtl15CctR69Card() = default;

} // namespace Vtl15
