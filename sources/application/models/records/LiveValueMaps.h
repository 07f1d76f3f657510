#pragma once

#include "Vtl15CegcR35Float.h"
#include "Vtl15CmgMap.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

// Helpers of the live value records: maps from an enumeration to float, defaults of every key
// not-a-number, compared by the float rule (two NaNs equal).
namespace LiveValueMaps {

template <typename Key>
Vtl15CmgMap<Key, float> noValues(int keyCount)
{
    Vtl15CmgMap<Key, float> map;
    for (int key = 0; key < keyCount; ++key)
        map << qMakePair(Key(key), invalidFloat());
    return map;
}

template <typename Key>
bool equal(const Vtl15CmgMap<Key, float>& a, const Vtl15CmgMap<Key, float>& b)
{
    auto first = a.constBegin();
    auto second = b.constBegin();
    for (; first != a.constEnd() && second != b.constEnd(); ++first, ++second) {
        if (first.key() != second.key()
            || !Vtl15CegcR35Float::isEqual(first.value(), second.value()))
            return false;
    }
    return first == a.constEnd() && second == b.constEnd();
}

template <typename Key>
void print(QDebug& debug, const char* label, const Vtl15CmgMap<Key, float>& map)
{
    debug << label;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        debug << QStringLiteral(" %1=%2").arg(int(it.key())).arg(double(it.value()), 0, 'f');
}

} // namespace LiveValueMaps
} // namespace Vtl15
