#include "Vtl15CagTaskAdmiral.h"

#include "Vtl15IagTaskCommander.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

bool supports(const Vtl15IagTaskCommander* commander, Vtl15Imo::Operation operation)
{
    return commander && commander->supportedOperations().contains(operation);
}

} // namespace

Vtl15CagTaskAdmiral::Vtl15CagTaskAdmiral()
    : Vtl15CagTaskAdmiral(nullptr, nullptr)
{
}

Vtl15CagTaskAdmiral::Vtl15CagTaskAdmiral(Vtl15IagTaskCommander* transferCommander,
                                         Vtl15IagTaskCommander* importCommander)
    : QObject(nullptr)
    , m_transferCommander(transferCommander)
    , m_importCommander(importCommander)
{
    qRegisterMetaType<Vtl15::Vtl15CmgTask>("Vtl15::Vtl15CmgTask");
    relay(m_transferCommander);
    relay(m_importCommander);
}

void Vtl15CagTaskAdmiral::relay(Vtl15IagTaskCommander* commander)
{
    if (commander) {
        connect(commander, SIGNAL(signalTaskCompleted(Vtl15::Vtl15CmgTask)), this,
                SIGNAL(signalTaskCompleted(Vtl15::Vtl15CmgTask)));
    }
}

QSet<Vtl15Imo::Operation> Vtl15CagTaskAdmiral::supportedOperations() const
{
    QSet<Vtl15Imo::Operation> operations;
    if (m_importCommander)
        operations.unite(m_importCommander->supportedOperations());
    if (m_transferCommander)
        operations.unite(m_transferCommander->supportedOperations());
    return operations;
}

bool Vtl15CagTaskAdmiral::queueTask(const Vtl15CmgTask& task)
{
    if (!task.unit().isValid()) {
        qWarning() << "Unit not authorized";
        return false;
    }
    if (!task.operation()) {
        qWarning() << "Task operation is NULL";
        return false;
    }
    const Vtl15Imo::Operation type = task.operationType();
    if (supports(m_transferCommander, type))
        return m_transferCommander->queueTask(task);
    if (supports(m_importCommander, type))
        return m_importCommander->queueTask(task);
    qWarning() << "Operation not supported: " << Vtl15Imo::operationName(type);
    return false;
}

void Vtl15CagTaskAdmiral::discardTasks()
{
    if (m_importCommander)
        m_importCommander->discardTasks();
    if (m_transferCommander)
        m_transferCommander->discardTasks();
}

void Vtl15CagTaskAdmiral::shutdown()
{
    discardTasks();
    if (m_importCommander)
        m_importCommander->shutdown();
    if (m_transferCommander)
        m_transferCommander->shutdown();
}

} // namespace Vtl15
