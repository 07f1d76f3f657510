/*
 * Copies the module name into a const member, so it stays fixed for the object's life.
 */
#include "Vtl15CcsTelegramFactory.h"

namespace Vtl15 {

Vtl15CcsTelegramFactory::Vtl15CcsTelegramFactory(const QString& moduleName)
    : m_moduleName(moduleName)
{
}

Vtl15CcsTelegramFactory::~Vtl15CcsTelegramFactory() = default;

} // namespace Vtl15
