#pragma once

#include "Vtl15CmgTask.h"

#include <QtCore/QList>
#include <QtCore/QMutex>

namespace Vtl15 {

// The tasks a class queued itself, so that its completion slot answers only those: a task is
// remembered when queued and forgotten when its completion is taken; every other completion the
// admiral reports is ignored. Safe from any thread: each call holds an own lock.
class OwnTasks
{
public:
    // How a completion is recognised: by the task's duplicate test (a removable operation matches
    // an equal one) or by its task id alone.
    enum class Match {
        SameTask,
        Id
    };
    // Whether any remembered task may complete next, or only the first (the tasks complete in the
    // order they were queued).
    enum class Order {
        AnyOrder,
        InOrder
    };

    explicit OwnTasks(Match match = Match::SameTask, Order order = Order::AnyOrder);
    OwnTasks(const OwnTasks&) = delete;
    OwnTasks& operator=(const OwnTasks&) = delete;

    void remember(const Vtl15CmgTask& task);
    // The task replaces every remembered one: a completion of those is ignored from now on.
    void rememberOnly(const Vtl15CmgTask& task);
    // Whether the completed task is one of the own; a task without an operation never is.
    bool isOwn(const Vtl15CmgTask& completed) const;
    // True, and the remembered task forgotten, when the completed task is one of the own.
    bool take(const Vtl15CmgTask& completed);
    void clear();

    bool isEmpty() const;
    // The first remembered task; an empty task when there is none.
    Vtl15CmgTask first() const;
    QList<quint32> ids() const;

private:
    int indexOf(const Vtl15CmgTask& completed) const;

    const Match m_match;
    const Order m_order;
    mutable QMutex m_mutex;
    QList<Vtl15CmgTask> m_tasks;
};

} // namespace Vtl15
