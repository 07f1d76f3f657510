#include "Vtl15CmgTask.h"

#include "Vtl15CegUniqueId.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmgTask::Vtl15CmgTask(const Vtl15CmgAnalyzerUnit& unit, const Vtl15Imo& operation)
    : m_id(nextTaskId())
    , m_unit(unit)
    , m_operation(cloneOf(&operation))
{
}

Vtl15CmgTask::Vtl15CmgTask(const Vtl15CmgTask& other)
    : m_id(other.m_id)
    , m_unit(other.m_unit)
    , m_operation(cloneOf(other.m_operation.get()))
    , m_groupId(other.m_groupId)
{
}

Vtl15CmgTask& Vtl15CmgTask::operator=(const Vtl15CmgTask& other)
{
    if (this == &other)
        return *this;
    m_id = other.m_id;
    m_unit = other.m_unit;
    m_operation = cloneOf(other.m_operation.get());
    m_groupId = other.m_groupId;
    return *this;
}

void Vtl15CmgTask::setOperation(const Vtl15Imo& operation)
{
    m_operation = cloneOf(&operation);
}

Vtl15Imo::Operation Vtl15CmgTask::operationType() const
{
    return m_operation ? m_operation->type() : Vtl15Imo::Operation_Undefined;
}

bool Vtl15CmgTask::isSameTask(const Vtl15CmgTask& other) const
{
    if (!m_operation || !other.m_operation)
        return false;
    if (m_operation->isRemovable())
        return m_operation->isEqual(*other.m_operation);
    return m_id == other.m_id;
}

void Vtl15CmgTask::clear()
{
    *this = Vtl15CmgTask();
}

quint32 Vtl15CmgTask::nextTaskId()
{
    return Vtl15CegUniqueId::nextId();
}

std::unique_ptr<Vtl15Imo> Vtl15CmgTask::cloneOf(const Vtl15Imo* operation)
{
    if (!operation)
        return nullptr;
    std::unique_ptr<Vtl15Imo> copy(operation->clone());
    if (!copy)
        qWarning() << "unable to clone object";
    return copy;
}

} // namespace Vtl15
