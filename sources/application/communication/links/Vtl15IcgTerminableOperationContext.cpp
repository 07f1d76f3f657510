#include "Vtl15IcgTerminableOperationContext.h"

#include <QtCore/QMutexLocker>

namespace Vtl15 {

void Vtl15IcgTerminableOperationContext::terminate()
{
    setTerminated(true);
}

bool Vtl15IcgTerminableOperationContext::setTerminated(bool terminated)
{
    QMutexLocker locker(&m_flagMutex);
    if (!m_active.load())
        return false;
    m_terminated.store(terminated);
    return true;
}

void Vtl15IcgTerminableOperationContext::begin()
{
    QMutexLocker locker(&m_flagMutex);
    m_active.store(true);
    m_terminated.store(false);
}

void Vtl15IcgTerminableOperationContext::end()
{
    QMutexLocker locker(&m_flagMutex);
    m_terminated.store(false);
    m_active.store(false);
}

} // namespace Vtl15
