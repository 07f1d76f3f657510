/*
 * Adds only construction here; the header's readsCardSettings override skips the module list.
 */
#include "Vtl15CcsR64Card.h"

namespace Vtl15 {

Vtl15CcsR64Card::Vtl15CcsR64Card(const QString& moduleName, QObject* parent)
    : Vtl15CcsR35Card(moduleName, parent)
{
}

Vtl15CcsR64Card::~Vtl15CcsR64Card() = default;

} // namespace Vtl15
