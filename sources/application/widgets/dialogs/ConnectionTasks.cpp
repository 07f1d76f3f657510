#include "ConnectionTasks.h"

#include "ModelFacts.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15Imo.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CagTaskCommanderTransfer* wizardTransferCommander()
{
    return qobject_cast<Vtl15CagTaskCommanderTransfer*>(
        Vtl15CagTaskAdmiral::instance()->transferCommander());
}

const Vtl15ImtcCapabilities* lastUnitCapabilities()
{
    return Vtl15CagTaskCommanderTransfer::capabilities(
        Vtl15CagUnitsTransfer::instance()->reconnectUnit().medium());
}

const Vtl15ImtcCapabilities* presentUnitCapabilities()
{
    return Vtl15CagTaskCommanderTransfer::capabilities(
        Vtl15CagUnitsTransfer::instance()->presentUnit().medium());
}

QString loginCode(const QString& moduleName, const QString& typed)
{
    // The PIN page is never shown for these models, so its field can only hold a code typed for
    // another analyzer earlier in the wizard's life: that code does not go to this one.
    if (isLinuxMeterModel(moduleName))
        return QStringLiteral("0");
    return typed;
}

Vtl15CmgTask queueConnectionTask(const Vtl15CmgAnalyzerUnit& unit, const Vtl15Imo& operation)
{
    Vtl15CmgTask task(unit, operation);
    if (Vtl15Imo* own = task.operation())
        own->setPriority(Vtl15Imo::kConnectionPriority);
    if (!Vtl15CagTaskAdmiral::instance()->queueTask(task))
        qWarning() << "unable to queue connection task";
    return task;
}

bool completedStatus(const Vtl15CmgTask& task, const char* warning, int& status)
{
    if (!task.operation()) {
        qWarning() << warning;
        return false;
    }
    status = task.operation()->status();
    return true;
}

} // namespace Vtl15
