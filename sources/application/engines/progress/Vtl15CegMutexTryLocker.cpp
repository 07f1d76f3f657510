/*
 * Tries the mutex once, without waiting, and unlocks it at the end only if that try succeeded.
 */
#include "Vtl15CegMutexTryLocker.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CegMutexTryLocker::Vtl15CegMutexTryLocker(QMutex* pMutex)
    : m_mutex(pMutex)
{
    if (!m_mutex) {
        qWarning() << "Null pointer argument";
        return;
    }
    m_locked = m_mutex->tryLock(0);
}

Vtl15CegMutexTryLocker::~Vtl15CegMutexTryLocker()
{
    if (m_locked)
        m_mutex->unlock();
}

} // namespace Vtl15
