#pragma once

#include <QtCore/QArrayData>
#include <QtCore/QVector>

#include <type_traits>

namespace Vtl15 {

// A vector of count elements that write(T* out) writes once each, none of them made first: a
// QVector of a given size otherwise value-initialises every element, a pass over memory that is
// seldom in the cache yet, which then costs more than writing the elements (a first screen
// writes some megabytes of samples). The vector's block is allocated as QVector allocates its
// own, uninitialised; write must write every one of the count elements and throw nothing. Only
// for types that need no constructor or destructor to run.
template <typename T, typename Write>
QVector<T> writtenVector(int count, Write write)
{
    static_assert(std::is_trivially_copyable<T>::value && std::is_trivially_destructible<T>::value,
                  "the elements are written as plain bytes");
    if (count <= 0)
        return QVector<T>();
    QTypedArrayData<T>* data = QTypedArrayData<T>::allocate(size_t(count));
    Q_CHECK_PTR(data);
    write(data->begin());
    data->size = count;
    return QVector<T>(QArrayDataPointerRef<T>{data});
}

} // namespace Vtl15
