/*
 * Fetches the presenter's status data anew through one helper for each question instead of keeping
 * a reference, so an answer reflects what was last written there. The recording state goes out as
 * a plain int.
 */
#include "Vtl15CalAnalyzerStatus.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplStatusData.h"

namespace Vtl15 {

namespace {

const Vtl15CplStatusData& statusData()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
}

} // namespace

Vtl15CalAnalyzerStatus::Vtl15CalAnalyzerStatus(QObject* parent)
    : QObject(parent)
{
}

QString Vtl15CalAnalyzerStatus::statusText(int key) const
{
    return statusData().text(key);
}

int Vtl15CalAnalyzerStatus::presentRecordingState() const
{
    return int(statusData().recordingState());
}

Vtl15CmgMeasurementPointNumber Vtl15CalAnalyzerStatus::currentPoint() const
{
    return statusData().currentPoint();
}

} // namespace Vtl15
