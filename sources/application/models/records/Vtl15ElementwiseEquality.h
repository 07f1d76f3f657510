#pragma once

#include <QtCore/QVector>

#include <algorithm>

namespace Vtl15 {

// Element-by-element equality of two lists. QVector's own comparison answers true at once for two
// lists that share their data, so a copied list holding a NaN would compare equal to itself while
// an identical deep copy would not; records that hold floats compare through this instead, which
// treats both cases alike (a NaN is never equal).
template <typename T>
bool elementwiseEqual(const QVector<T>& a, const QVector<T>& b)
{
    return a.size() == b.size() && std::equal(a.constBegin(), a.constEnd(), b.constBegin());
}

} // namespace Vtl15
