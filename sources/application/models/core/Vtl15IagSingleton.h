#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>

namespace Vtl15 {

// Gives access to the one process-wide object of a controller type T (a QObject subclass).
//
// instance() may be called from any thread: it creates T with no parent on first use and hands
// out the same object afterwards; the object lives until the process ends. T's constructor runs
// without any lock held, so it may ask for other singletons; a thread that asks for T while
// another creates it waits for that object (at most kCreationWaitMs). An object first asked for
// on another thread is moved to the application's (GUI) thread, so its slots and timers run
// there like those of the objects the start-up creates. A constructor that asks, directly or
// through another singleton, for its own type gets null and the warning "singleton asked for
// while it is being created" instead of a deadlock. T declares this template a friend when its
// constructor is private.
template <typename T>
class Vtl15IagSingleton
{
public:
    static constexpr unsigned long kCreationWaitMs = 30000;

    static T* instance()
    {
        State& s = state();
        QMutexLocker locker(&s.mutex);
        while (s.object.isNull() && s.creator) {
            if (s.creator == QThread::currentThread()) {
                qWarning() << "singleton asked for while it is being created";
                return nullptr;
            }
            if (!s.created.wait(&s.mutex, kCreationWaitMs)) {
                qWarning() << "singleton creation did not end in time";
                return nullptr;
            }
        }
        if (!s.object.isNull())
            return s.object.data();

        s.creator = QThread::currentThread();
        locker.unlock();
        T* object = new T();
        QCoreApplication* application = QCoreApplication::instance();
        if (application && object->thread() != application->thread())
            object->moveToThread(application->thread());
        locker.relock();
        s.object = object;
        s.creator = nullptr;
        s.created.wakeAll();
        return object;
    }

protected:
    Vtl15IagSingleton() = default;
    virtual ~Vtl15IagSingleton() = default;

private:
    Q_DISABLE_COPY(Vtl15IagSingleton)

    struct State
    {
        QMutex mutex;
        QWaitCondition created;
        QPointer<T> object;
        QThread* creator = nullptr;
    };

    static State& state()
    {
        static State s;
        return s;
    }
};

} // namespace Vtl15
