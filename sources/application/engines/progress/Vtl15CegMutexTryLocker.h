#pragma once

#include <QtCore/QMutex>

namespace Vtl15 {

// Takes a mutex without waiting for the length of a scope; a caller that finds it taken answers
// Status_Busy instead of waiting for the holder.
class Vtl15CegMutexTryLocker
{
public:
    // pMutex is not owned; null writes the warning "Null pointer argument" and locks nothing.
    explicit Vtl15CegMutexTryLocker(QMutex* pMutex);
    virtual ~Vtl15CegMutexTryLocker();

    // Whether this object holds the mutex.
    bool isLocked() const { return m_locked; }

private:
    Q_DISABLE_COPY(Vtl15CegMutexTryLocker)

    QMutex* m_mutex = nullptr;
    bool m_locked = false;
};

} // namespace Vtl15
