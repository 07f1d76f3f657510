/*
 * Keeps one process-wide serial number behind a mutex, created on first use.
 */
#include "ConnectionFilter.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

namespace {

struct FilterState
{
    QMutex mutex;
    QString serialNumber;
};

FilterState& state()
{
    static FilterState filter;
    return filter;
}

} // namespace

QString scanConnectionFilter()
{
    // The returned copy is made before the locker releases the mutex.
    QMutexLocker locker(&state().mutex);
    return state().serialNumber;
}

void setScanConnectionFilter(const QString& serialNumber)
{
    QMutexLocker locker(&state().mutex);
    state().serialNumber = serialNumber;
}

} // namespace Vtl15
