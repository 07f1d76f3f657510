#include "MainsChannels.h"

#include "Vtl15CmgMap.h"

#include <algorithm>

namespace Reports {
namespace {

constexpr quint8 kNeutralVoltageChannel = 3;
constexpr quint8 kNeutralCurrentChannel = 10;
constexpr quint8 kTotalChannel = 14;

// The phase channels of each valid mains type: voltages, currents.
struct MainsRow
{
    QList<quint8> voltages;
    QList<quint8> currents;
};

const Vtl15::Vtl15CmgMap<quint8, MainsRow>& mainsRows()
{
    static const MainsRow single{{0}, {7}};
    static const MainsRow split{{0, 1}, {7, 8}};
    static const MainsRow wyeN{{0, 1, 2}, {7, 8, 9}};
    static const MainsRow delta{{4, 5, 6}, {7, 8, 9}};
    static const Vtl15::Vtl15CmgMap<quint8, MainsRow> rows = Vtl15::Vtl15CmgMap<quint8, MainsRow>()
        << qMakePair(quint8(1), single) << qMakePair(quint8(2), split) << qMakePair(quint8(3), wyeN)
        << qMakePair(quint8(4), delta) << qMakePair(quint8(5), delta) << qMakePair(quint8(6), delta)
        << qMakePair(quint8(7), delta) << qMakePair(quint8(8), wyeN) << qMakePair(quint8(9), delta)
        << qMakePair(quint8(10), wyeN) << qMakePair(quint8(11), delta)
        << qMakePair(quint8(12), delta) << qMakePair(quint8(14), single)
        << qMakePair(quint8(15), delta) << qMakePair(quint8(16), wyeN);
    return rows;
}

const Vtl15::Vtl15CmgMap<quint8, Vtl15::Wire>& channelWires()
{
    static const Vtl15::Vtl15CmgMap<quint8, Vtl15::Wire> wires =
        Vtl15::Vtl15CmgMap<quint8, Vtl15::Wire>()
        << qMakePair(quint8(0), Vtl15::Wire_L1) << qMakePair(quint8(4), Vtl15::Wire_L1)
        << qMakePair(quint8(7), Vtl15::Wire_L1) << qMakePair(quint8(1), Vtl15::Wire_L2)
        << qMakePair(quint8(5), Vtl15::Wire_L2) << qMakePair(quint8(8), Vtl15::Wire_L2)
        << qMakePair(quint8(2), Vtl15::Wire_L3) << qMakePair(quint8(6), Vtl15::Wire_L3)
        << qMakePair(quint8(9), Vtl15::Wire_L3);
    return wires;
}

} // namespace

QList<quint8> mainsChannels(quint8 mainsType, bool withNeutral, bool withTotal, bool voltage)
{
    const auto row = mainsRows().constFind(mainsType);
    QList<quint8> channels;
    if (row != mainsRows().constEnd())
        channels = voltage ? row->voltages : row->currents;
    if (withNeutral)
        channels << (voltage ? kNeutralVoltageChannel : kNeutralCurrentChannel);
    if (withTotal)
        channels << kTotalChannel;
    std::sort(channels.begin(), channels.end());
    return channels;
}

Vtl15::Wire channelWire(quint8 channel)
{
    return channelWires().value(channel, Vtl15::Wire_None);
}

qint32 channelPhases(quint8 channel)
{
    return static_cast<qint32>(channelWire(channel));
}

} // namespace Reports
