/*
 * Builds an item from its three values unchecked, so empty texts are accepted.
 */
#include "Vtl15CpcSettingsPathItem.h"

namespace Vtl15 {

Vtl15CpcSettingsPathItem::Vtl15CpcSettingsPathItem(const QString& type, const QString& path,
                                                   bool usePath)
    : m_type(type)
    , m_path(path)
    , m_usePath(usePath)
{
}

} // namespace Vtl15
