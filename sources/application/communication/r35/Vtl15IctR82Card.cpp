#include "Vtl15IctR82Card.h"

namespace Vtl15 {

Vtl15IctR82Card::Vtl15IctR82Card(const QString& moduleId, QObject* parent)
    : Vtl15IctR43Card(moduleId, parent)
{
}

Vtl15IctR82Card::~Vtl15IctR82Card() = default;

} // namespace Vtl15
