/*
 * Hands the module name and parent unchanged to the R69 card session.
 */
#include "Vtl15CcsR82Card.h"

namespace Vtl15 {

Vtl15CcsR82Card::Vtl15CcsR82Card(const QString& moduleName, QObject* parent)
    : Vtl15CcsR69Card(moduleName, parent)
{
}

Vtl15CcsR82Card::~Vtl15CcsR82Card() = default;

} // namespace Vtl15
