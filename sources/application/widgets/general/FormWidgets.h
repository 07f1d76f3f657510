#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

class QWidget;

namespace Vtl15 {

// Forms built in code: an object given its object name, and a child widget made with one.
template <typename T>
T* named(T* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

template <typename T>
T* makeNamed(QWidget* parent, const char* name)
{
    return named(new T(parent), name);
}

} // namespace Vtl15
