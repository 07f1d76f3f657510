#pragma once

#include <QtCore/QList>

namespace Vtl15 {

// Index rules shared by the point and line lists of the curves: an index out of range reads a
// fallback item and changes nothing.

template <typename T>
bool curveIndexValid(const QList<T>& list, int index)
{
    return index >= 0 && index < list.size();
}

// Inserts before the item at index a copy of it; an index out of range changes nothing.
template <typename T>
void duplicateCurveItem(QList<T>& list, int index)
{
    if (!curveIndexValid(list, index))
        return;
    const T copy = list.at(index);
    list.insert(index, copy);
}

// Deletes the item at index; an index out of range changes nothing.
template <typename T>
void removeCurveItem(QList<T>& list, int index)
{
    if (curveIndexValid(list, index))
        list.removeAt(index);
}

} // namespace Vtl15
