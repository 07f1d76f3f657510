/*
 * Adds only construction; reader, adapter and readsCardSettings come from the R43 card session.
 */
#include "Vtl15CcsR69Card.h"

namespace Vtl15 {

Vtl15CcsR69Card::Vtl15CcsR69Card(const QString& moduleName, QObject* parent)
    : Vtl15CcsR43Card(moduleName, parent)
{
}

Vtl15CcsR69Card::~Vtl15CcsR69Card() = default;

} // namespace Vtl15
