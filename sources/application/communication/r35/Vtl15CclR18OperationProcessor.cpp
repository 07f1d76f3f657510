#include "Vtl15CclR18OperationProcessor.h"

#include "Vtl15CmotWaveforms.h"
#include "Vtl15CtmR35Waveforms.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr quint8 kWaveformPeriods = 2;
constexpr int kHalfRateResolution = 1;
constexpr int kFullResolution = 3;

} // namespace

Status Vtl15CclR18OperationProcessor::waveforms(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    // Checked here as well, because a caller may ask for the waveforms alone; the point data
    // stay as they are.
    if (!isConnected())
        return Status_NotConnected;
    const auto* poll = dynamic_cast<const Vtl15CmotWaveforms*>(&operation);
    if (!poll) {
        qWarning() << "unable to cast argument";
        data.clear();
        return Status_ArgumentInvalid;
    }
    Vtl15CmmR35Waveforms request;
    request.setPeriods(kWaveformPeriods);
    switch (poll->resolution()) {
    case kHalfRateResolution:
        request.setDataFormat(Vtl15CmmR35Waveforms::DataFormat_CharHalfRate);
        break;
    case kFullResolution: request.setDataFormat(Vtl15CmmR35Waveforms::DataFormat_Short); break;
    default:
        qWarning() << "invalid resolution argument:" << poll->resolution();
        data.clear();
        return Status_ArgumentInvalid;
    }
    // The R18 measures no voltage on the neutral wire.
    for (const Wire wire : wiresOf(poll->wires())) {
        if (wire != Wire_N)
            request.setSamples(Vtl15CmmR35Waveforms::Quantity_Voltage, wire, {});
        if (poll->currents())
            request.setSamples(Vtl15CmmR35Waveforms::Quantity_Current, wire, {});
    }
    Vtl15CtmR35Waveforms telegram;
    telegram.setRecord(request);
    const Status sent = exchange({&telegram});
    if (sent != Status_Ok) {
        data.clear();
        return sent;
    }
    data.setWaveforms(telegram.record());
    return Status_Ok;
}

Status Vtl15CclR18OperationProcessor::interharmonics(Vtl15Imo&, Vtl15CmlR35&)
{
    return Status_NotSupported;
}

} // namespace Vtl15
