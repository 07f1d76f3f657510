#pragma once

#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15Imo.h"

#include <QtCore/QMetaType>

#include <memory>

namespace Vtl15 {

// One request for an analyzer: an operation bound to the unit it is meant for, with a
// process-wide task id and an optional group id. A value: every copy owns its own clone of the
// operation, so copies may travel to other threads through queued signals.
class Vtl15CmgTask
{
public:
    // Id 0, default unit, no operation, group id 0.
    Vtl15CmgTask() = default;
    // A new task id, a copy of the unit and a clone of the operation; the caller keeps its own.
    Vtl15CmgTask(const Vtl15CmgAnalyzerUnit& unit, const Vtl15Imo& operation);
    Vtl15CmgTask(const Vtl15CmgTask& other);
    Vtl15CmgTask& operator=(const Vtl15CmgTask& other);
    // Moves keep the operation object (no clone); the moved-from task has none.
    Vtl15CmgTask(Vtl15CmgTask&& other) = default;
    Vtl15CmgTask& operator=(Vtl15CmgTask&& other) = default;
    virtual ~Vtl15CmgTask() = default;

    quint32 id() const { return m_id; }
    const Vtl15CmgAnalyzerUnit& unit() const { return m_unit; }
    // The owned operation; null when the task has none.
    Vtl15Imo* operation() const { return m_operation.get(); }
    Vtl15Imo::Operation operationType() const;

    // Replaces the own operation by a clone of the given one (none when the clone fails); id,
    // unit and group id stay. A dropped duplicate takes the results of the task it duplicates so.
    void setOperation(const Vtl15Imo& operation);

    quint32 groupId() const { return m_groupId; }
    void setGroupId(quint32 groupId) { m_groupId = groupId; }

    // The duplicate test of the queues: with a removable operation of this task, equality of the
    // operations; otherwise equal task ids. False when either task has no operation.
    bool isSameTask(const Vtl15CmgTask& other) const;

    void clear();

    // The next process-wide task id; the first is 1. Safe from any thread.
    static quint32 nextTaskId();

private:
    static std::unique_ptr<Vtl15Imo> cloneOf(const Vtl15Imo* operation);

    quint32 m_id = 0;
    Vtl15CmgAnalyzerUnit m_unit;
    std::unique_ptr<Vtl15Imo> m_operation;
    quint32 m_groupId = 0;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmgTask)
