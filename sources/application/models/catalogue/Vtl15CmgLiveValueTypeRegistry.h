#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>

namespace Vtl15 {

// The value types the live views show, kept per text key in their order. An entry is shared:
// copying one shares its object. Lookups hand out a copy whose value type is rebuilt for the
// present measurement point (its N-current calculation). Used on the GUI thread.
class Vtl15CmgLiveValueTypeRegistry
{
public:
    using Entry = QSharedPointer<Vtl15CmgValueTypeWithUnit>;

    // A copy of the first entry of the key whose value type equals valueType, its value type
    // rebuilt with the point's N-current calculation; null when the key is absent or no entry
    // matches.
    Entry valueTypeFor(const QString& key, const Vtl15CmgValueTypeWithUnit& valueType,
                       bool nCurrentCalculated) const;
    // The same under the empty key.
    Entry valueTypeFor(const Vtl15CmgValueTypeWithUnit& valueType, bool nCurrentCalculated) const;
    // Replaces the key's first entry of an equal value type in place, or appends the entry; a
    // null entry is ignored (result 0). 1 when stored.
    int setValueType(const QString& key, const Entry& entry);

    int count(const QString& key) const { return m_entries.value(key).size(); }

private:
    QMap<QString, QList<Entry>> m_entries;
};

} // namespace Vtl15
