#include "ChannelWires.h"

#include "Vtl15CmgMap.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using WireChannels = Vtl15CmgMap<Wire, MeasureChannel>;

// The tables are function-local statics so that they are complete even when another file's
// static initialiser already asks for a channel.
const WireChannels& voltageChannelOfWire()
{
    static const WireChannels table = WireChannels()
        << qMakePair(Wire_L1, MeasureChannel_L1N) << qMakePair(Wire_L2, MeasureChannel_L2N)
        << qMakePair(Wire_L3, MeasureChannel_L3N) << qMakePair(Wire_N, MeasureChannel_NPE);
    return table;
}

const WireChannels& currentChannelOfWire()
{
    static const WireChannels table = WireChannels()
        << qMakePair(Wire_L1, MeasureChannel_L1) << qMakePair(Wire_L2, MeasureChannel_L2)
        << qMakePair(Wire_L3, MeasureChannel_L3) << qMakePair(Wire_N, MeasureChannel_N);
    return table;
}

const Vtl15CmgMap<MeasureChannel, Wire>& wireOfChannel()
{
    static const Vtl15CmgMap<MeasureChannel, Wire> table = Vtl15CmgMap<MeasureChannel, Wire>()
        << qMakePair(MeasureChannel_L1N, Wire_L1) << qMakePair(MeasureChannel_L1L2, Wire_L1)
        << qMakePair(MeasureChannel_L1, Wire_L1) << qMakePair(MeasureChannel_L1PE, Wire_L1)
        << qMakePair(MeasureChannel_L2N, Wire_L2) << qMakePair(MeasureChannel_L2L3, Wire_L2)
        << qMakePair(MeasureChannel_L2, Wire_L2) << qMakePair(MeasureChannel_L2PE, Wire_L2)
        << qMakePair(MeasureChannel_L3N, Wire_L3) << qMakePair(MeasureChannel_L3L1, Wire_L3)
        << qMakePair(MeasureChannel_L3, Wire_L3) << qMakePair(MeasureChannel_L3PE, Wire_L3)
        << qMakePair(MeasureChannel_NPE, Wire_N) << qMakePair(MeasureChannel_N, Wire_N)
        << qMakePair(MeasureChannel_Total, Wire_N);
    return table;
}

// Which of the two wire tables serves a measure type.
using ChannelTableSource = const WireChannels& (*)();

const Vtl15CmgMap<quint8, ChannelTableSource>& channelTableOfMeasureType()
{
    static const Vtl15CmgMap<quint8, ChannelTableSource> table =
        Vtl15CmgMap<quint8, ChannelTableSource>()
        << qMakePair(quint8(MTVoltage), &voltageChannelOfWire)
        << qMakePair(quint8(MTVoltageHarmonics), &voltageChannelOfWire)
        << qMakePair(quint8(MTVoltageInterharmonics), &voltageChannelOfWire)
        << qMakePair(quint8(MTCurrent), &currentChannelOfWire)
        << qMakePair(quint8(MTCurrentHarmonics), &currentChannelOfWire)
        << qMakePair(quint8(MTPHarmonics), &currentChannelOfWire)
        << qMakePair(quint8(MTQHarmonics), &currentChannelOfWire)
        << qMakePair(quint8(MTCurrentInterharmonics), &currentChannelOfWire);
    return table;
}

constexpr quint8 kFirstCurrentChannel = MeasureChannel_L1;

} // namespace

MeasureChannel channelFor(quint8 measureType, Wire wire)
{
    const ChannelTableSource source = channelTableOfMeasureType().value(measureType, nullptr);
    if (source == nullptr) {
        qWarning() << "invalid measure type:" << int(measureType);
        return MeasureChannel_Unknown;
    }
    return source().value(wire, MeasureChannel_Unknown);
}

Wire wireOf(quint8 channel)
{
    return wireOfChannel().value(static_cast<MeasureChannel>(channel), Wire_None);
}

bool isVoltageChannel(quint8 channel)
{
    return channel < kFirstCurrentChannel;
}

} // namespace Vtl15
