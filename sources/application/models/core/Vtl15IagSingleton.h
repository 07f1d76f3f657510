#pragma once

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QPointer>

namespace Vtl15 {

// Gives access to the one process-wide object of a controller type T (a QObject subclass).
//
// instance() may be called from any thread: it takes a mutex of its own per type, creates T with
// no parent on first use and hands out the same object afterwards. The object lives in the thread
// of that first call unless its constructor moves it, and it lives until the process ends. T
// declares this template a friend when its constructor is private.
template <typename T>
class Vtl15IagSingleton
{
public:
    static T* instance()
    {
        QMutexLocker locker(&mutex());
        QPointer<T>& object = guardedObject();
        if (object.isNull())
            object = new T();
        return object.data();
    }

protected:
    Vtl15IagSingleton() = default;
    virtual ~Vtl15IagSingleton() = default;

private:
    Q_DISABLE_COPY(Vtl15IagSingleton)

    static QMutex& mutex()
    {
        static QMutex typeMutex;
        return typeMutex;
    }

    static QPointer<T>& guardedObject()
    {
        static QPointer<T> object;
        return object;
    }
};

} // namespace Vtl15
