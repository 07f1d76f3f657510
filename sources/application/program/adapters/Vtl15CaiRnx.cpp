#include "Vtl15CaiRnx.h"

#include "ImportPresentationModel.h"
#include "Vtl15CmdRnxCollectedData.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Cpi.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QThread>

#include <algorithm>

namespace Vtl15 {

namespace {

void copyInto(Vtl15Cpi& model, const Vtl15CmdRnxCollectedData& collected)
{
    Vtl15CpiMemory& memory = model.memory();
    const quint64 total = collected.diskSize();
    memory.setTotalSize(total);
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        memory.setQuota(point, collected.pointQuota(point));
        memory.setSpaceUtilization(point, double(collected.pointFill(point)));
        memory.setDataSize(point, std::min(collected.pointUsedBytes(point), total));
    }
    Vtl15CpiProgressData& progress = model.progressData();
    progress.setPercent(collected.progress());
    progress.setReceivedBytes(collected.total());
    progress.setStartTime(collected.startTime());
}

} // namespace

void Vtl15CaiRnx::showMemoryInformation(const Vtl15CmdRnxCollectedData& collected)
{
    QPointer<Vtl15Cpi> model = importPresentationModel();
    if (model.isNull())
        return;
    if (model->thread() == QThread::currentThread()) {
        copyInto(*model, collected);
        return;
    }
    const Vtl15CmdRnxCollectedData copy = collected;
    QMetaObject::invokeMethod(
        model.data(),
        [model, copy]() {
            if (!model.isNull())
                copyInto(*model, copy);
        },
        Qt::QueuedConnection);
}

void Vtl15CaiRnx::readPointPresence(Vtl15CmdRnxCollectedData& collected)
{
    const Vtl15Cpi* model = importPresentationModel();
    if (model == nullptr)
        return;
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all())
        collected.setPointPresent(point, model->memory().isPointPresent(point));
}

} // namespace Vtl15
