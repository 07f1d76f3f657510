/*
 * Keeps a text and a flag under each key; both readers go through item(), so a missing key yields
 * the default entry and is not inserted.
 */
#include "Vtl15CmgAnalyzerAdditionalInfo.h"

namespace Vtl15 {

const Vtl15CmgAnalyzerAdditionalInfo::Item& Vtl15CmgAnalyzerAdditionalInfo::emptyItem()
{
    // Shared and static because item() returns a reference, which must outlive the call.
    static const Item kEmpty;
    return kEmpty;
}

const Vtl15CmgAnalyzerAdditionalInfo::Item&
Vtl15CmgAnalyzerAdditionalInfo::item(const QString& key) const
{
    const auto found = m_items.constFind(key);
    return found == m_items.constEnd() ? emptyItem() : found.value();
}

void Vtl15CmgAnalyzerAdditionalInfo::setItem(const QString& key, const QString& text, bool flag)
{
    // Creates the entry when the key is new, otherwise overwrites both its values.
    Item& entry = m_items[key];
    entry.text = text;
    entry.flag = flag;
}

QString Vtl15CmgAnalyzerAdditionalInfo::text(const QString& key) const
{
    return item(key).text;
}

bool Vtl15CmgAnalyzerAdditionalInfo::flag(const QString& key) const
{
    return item(key).flag;
}

} // namespace Vtl15
