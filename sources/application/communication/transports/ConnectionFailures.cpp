/*
 * Keeps one process-wide set of the addresses whose failure was already told, with the mutex that
 * guards it. A told failure enters its address and reaching the address removes it; the exact
 * string is the key.
 */
#include "ConnectionFailures.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QSet>

namespace Vtl15 {

namespace ConnectionFailures {

namespace {

struct Told
{
    QMutex mutex;
    QSet<QString> addresses;
};

Told& told()
{
    static Told kept;
    return kept;
}

} // namespace

bool tellFailure(const QString& address)
{
    Told& state = told();
    const QMutexLocker lock(&state.mutex);
    if (state.addresses.contains(address))
        return false;
    state.addresses.insert(address);
    return true;
}

void reached(const QString& address)
{
    Told& state = told();
    const QMutexLocker lock(&state.mutex);
    state.addresses.remove(address);
}

} // namespace ConnectionFailures

} // namespace Vtl15
