#pragma once

#include "Vtl15CmgMap.h"

namespace Vtl15 {

// Lookups in the fixed code tables (Vtl15CmgMap) of the protocol codecs: from an enumerator to its
// wire code and back. Neither throws; a miss is reported through the result.

// The code of key; false (code untouched) when the table has no such key.
template <typename K, typename V>
bool codeOf(const Vtl15CmgMap<K, V>& table, const K& key, V& code)
{
    const auto found = table.constFind(key);
    if (found == table.constEnd())
        return false;
    code = found.value();
    return true;
}

// The first key in ascending order whose code equals code; false (key untouched) when no key
// has it.
template <typename K, typename V>
bool keyOf(const Vtl15CmgMap<K, V>& table, const V& code, K& key)
{
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (it.value() == code) {
            key = it.key();
            return true;
        }
    }
    return false;
}

} // namespace Vtl15
