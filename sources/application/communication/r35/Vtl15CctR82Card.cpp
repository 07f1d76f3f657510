#include "Vtl15CctR82Card.h"

namespace Vtl15 {

Vtl15CctR82Card::Vtl15CctR82Card(const QString& moduleId, QObject* parent)
    : R35ModelCard(moduleId, parent)
{
}

Vtl15CctR82Card::~Vtl15CctR82Card() = default;

} // namespace Vtl15
