#include "Vtl15CmgLiveValueTypeRegistry.h"

#include "ValueTypeBuilder.h"

namespace Vtl15 {

Vtl15CmgLiveValueTypeRegistry::Entry Vtl15CmgLiveValueTypeRegistry::valueTypeFor(
    const QString& key, const Vtl15CmgValueTypeWithUnit& valueType, bool nCurrentCalculated) const
{
    const auto list = m_entries.constFind(key);
    if (list == m_entries.constEnd())
        return Entry();
    for (const Entry& entry : list.value()) {
        if (!(*entry == valueType))
            continue;
        ValueTypeBuilder builder;
        builder.setOption(nCurrentCalculated);
        const Vtl15CmgValueType& stored = entry->valueType();
        const Vtl15CmgValueType rebuilt =
            builder.make(quint8(stored.measureType()), quint8(stored.channel()), stored.value(),
                         stored.harmonicOrder(), stored.alternate());
        return Entry::create(rebuilt, entry->averaging(), entry->unit());
    }
    return Entry();
}

Vtl15CmgLiveValueTypeRegistry::Entry
Vtl15CmgLiveValueTypeRegistry::valueTypeFor(const Vtl15CmgValueTypeWithUnit& valueType,
                                            bool nCurrentCalculated) const
{
    return valueTypeFor(QString(), valueType, nCurrentCalculated);
}

int Vtl15CmgLiveValueTypeRegistry::setValueType(const QString& key, const Entry& entry)
{
    if (entry.isNull())
        return 0;
    QList<Entry>& list = m_entries[key];
    for (Entry& stored : list) {
        if (*stored == *entry) {
            stored = entry;
            return 1;
        }
    }
    list.append(entry);
    return 1;
}

} // namespace Vtl15
