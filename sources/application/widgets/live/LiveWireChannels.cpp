/*
 * Turns a wire mask and a measurement point's general settings into an ordered channel list, and a
 * channel list back into a mask. The mains type picks the phase voltages, the phase currents are
 * derived from those voltages, and the N channels are added last from settings of their own.
 */
#include "LiveWireChannels.h"

#include "ChannelWires.h"
#include "LivePresentation.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const Wires kThreePhases = Wire_L1 | Wire_L2 | Wire_L3;

} // namespace

QList<MeasureChannel> channelsForWires(Wires wires)
{
    return channelsForWires(wires, liveCurrentPointGeneral());
}

QList<MeasureChannel> channelsForWires(Wires wires, const Vtl15CpsGeneral& point)
{
    const bool withCurrents = point.isClampsTypeAllowed();
    QList<MeasureChannel> voltages;
    QList<MeasureChannel> currents;
    auto offer = [&](Wires needed, const QList<MeasureChannel>& phaseVoltages) {
        // All or nothing: with mains type 2 and a mask of L1 and N, L2 is missing, so no phase
        // channel is offered, yet the N channels below may still be.
        if ((wires & needed) != needed)
            return;
        voltages = phaseVoltages;
        if (!withCurrents)
            return;
        // Deriving each current from its voltage's wire keeps both lists in the same phase order.
        for (const MeasureChannel voltage : phaseVoltages)
            currents.append(channelFor(16, wireOf(voltage)));
    };
    const quint8 mains = point.mainsType();
    switch (mains) {
    case 1: offer(Wire_L1, {MeasureChannel_L1N}); break;
    case 2: offer(Wire_L1 | Wire_L2, {MeasureChannel_L1N, MeasureChannel_L2N}); break;
    case 3:
    case 8:
    case 10:
        offer(kThreePhases, {MeasureChannel_L1N, MeasureChannel_L2N, MeasureChannel_L3N});
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 9:
    case 11:
    case 12:
        offer(kThreePhases, {MeasureChannel_L1L2, MeasureChannel_L2L3, MeasureChannel_L3L1});
        break;
    default: qWarning().nospace() << "invalid mains:" << int(mains); break;
    }
    if (wires.testFlag(Wire_N)) {
        if (point.isNpeVoltageEnabled())
            voltages.append(MeasureChannel_NPE);
        if (point.isNCurrentEnabled())
            currents.append(MeasureChannel_N);
    }
    return voltages + currents;
}

Wires wiresOfChannels(const QList<MeasureChannel>& channels)
{
    Wires wires;
    // Channels on the same wire, such as a voltage and its current, merge into one bit.
    for (const MeasureChannel channel : channels)
        wires |= wireOf(channel);
    return wires;
}

} // namespace Vtl15
