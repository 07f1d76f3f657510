#include "OwnTasks.h"

#include <algorithm>

namespace Vtl15 {

OwnTasks::OwnTasks(Match match, Order order)
    : m_match(match)
    , m_order(order)
{
}

void OwnTasks::remember(const Vtl15CmgTask& task)
{
    QMutexLocker locker(&m_mutex);
    m_tasks.append(task);
}

void OwnTasks::rememberOnly(const Vtl15CmgTask& task)
{
    QMutexLocker locker(&m_mutex);
    m_tasks.clear();
    m_tasks.append(task);
}

bool OwnTasks::isOwn(const Vtl15CmgTask& completed) const
{
    QMutexLocker locker(&m_mutex);
    return indexOf(completed) >= 0;
}

bool OwnTasks::take(const Vtl15CmgTask& completed)
{
    QMutexLocker locker(&m_mutex);
    const int index = indexOf(completed);
    if (index < 0)
        return false;
    m_tasks.removeAt(index);
    return true;
}

void OwnTasks::clear()
{
    QMutexLocker locker(&m_mutex);
    m_tasks.clear();
}

bool OwnTasks::isEmpty() const
{
    QMutexLocker locker(&m_mutex);
    return m_tasks.isEmpty();
}

Vtl15CmgTask OwnTasks::first() const
{
    QMutexLocker locker(&m_mutex);
    return m_tasks.isEmpty() ? Vtl15CmgTask() : m_tasks.first();
}

QList<quint32> OwnTasks::ids() const
{
    QMutexLocker locker(&m_mutex);
    QList<quint32> result;
    result.reserve(m_tasks.size());
    for (const Vtl15CmgTask& task : m_tasks)
        result.append(task.id());
    return result;
}

int OwnTasks::indexOf(const Vtl15CmgTask& completed) const
{
    if (!completed.operation())
        return -1;
    const int searched =
        m_order == Order::InOrder ? std::min(1, int(m_tasks.size())) : int(m_tasks.size());
    for (int i = 0; i < searched; ++i) {
        const Vtl15CmgTask& own = m_tasks.at(i);
        // The remembered task is asked: its operation decides whether equality counts.
        const bool same =
            m_match == Match::Id ? own.id() == completed.id() : own.isSameTask(completed);
        if (same)
            return i;
    }
    return -1;
}

} // namespace Vtl15
