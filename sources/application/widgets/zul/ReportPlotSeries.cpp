#include "ReportPlotSeries.h"

#include "IOqtRecordingConfigurationData.h"
#include "Vtl15CmgMap.h"
#include "Vtl15MeasureChannel.h"

#include <tuple>

namespace Vtl15 {

namespace {

// What a mains type records besides N and N-PE: its phase and phase-to-phase channels and
// whether it has a neutral (and so may add N and N-PE) and a total.
struct MainsLayout
{
    QVector<quint8> channels;
    bool neutral = false;
    bool total = false;
};

const QVector<quint8> kOnePhase{MeasureChannel_L1, MeasureChannel_L1N};
const QVector<quint8> kTwoPhases{MeasureChannel_L1, MeasureChannel_L1N, MeasureChannel_L2,
                                 MeasureChannel_L2N};
const QVector<quint8> kThreePhases{MeasureChannel_L1,  MeasureChannel_L1N, MeasureChannel_L2,
                                   MeasureChannel_L2N, MeasureChannel_L3,  MeasureChannel_L3N};
const QVector<quint8> kDelta{MeasureChannel_L1,   MeasureChannel_L2,   MeasureChannel_L3,
                             MeasureChannel_L1L2, MeasureChannel_L2L3, MeasureChannel_L3L1};

// Mains-type code -> layout; any other code records at most N and N-PE.
const Vtl15CmgMap<int, MainsLayout>& mainsLayouts()
{
    static const Vtl15CmgMap<int, MainsLayout> table = Vtl15CmgMap<int, MainsLayout>()
        << qMakePair(1, MainsLayout{kOnePhase, true, false})
        << qMakePair(2, MainsLayout{kTwoPhases, true, true})
        << qMakePair(3, MainsLayout{kThreePhases, true, true})
        << qMakePair(8, MainsLayout{kThreePhases, true, true})
        << qMakePair(10, MainsLayout{kThreePhases, true, true})
        << qMakePair(4, MainsLayout{kDelta, false, true})
        << qMakePair(6, MainsLayout{kDelta, false, true})
        << qMakePair(9, MainsLayout{kDelta, false, true})
        << qMakePair(11, MainsLayout{kDelta, false, true})
        << qMakePair(12, MainsLayout{kDelta, false, true});
    return table;
}

bool isCurrentChannel(quint8 channel)
{
    return channel >= MeasureChannel_L1 && channel <= MeasureChannel_N;
}

} // namespace

bool ValueTypeKeyOrder::operator()(const Zul::ValueTypeKey& a, const Zul::ValueTypeKey& b) const
{
    const auto tie = [](const Zul::ValueTypeKey& key) {
        return std::make_tuple(quint8(key.valueType.measureType()), quint8(key.valueType.channel()),
                               key.valueType.value(), quint8(key.valueType.harmonicOrder()),
                               key.averaging);
    };
    return tie(a) < tie(b);
}

QVector<quint8> mainsChannels(const OqtCommunication::IOqtRecordingConfigurationData& configuration)
{
    const bool nClamps = configuration.clampsN() != 0;
    const bool nPe = configuration.aggregateNpe();
    const auto found = mainsLayouts().constFind(configuration.mainsType());
    const MainsLayout layout =
        found != mainsLayouts().constEnd() ? found.value() : MainsLayout{{}, true, false};
    QVector<quint8> channels = layout.channels;
    if (layout.neutral && nClamps)
        channels << MeasureChannel_N;
    if (layout.neutral && nPe)
        channels << MeasureChannel_NPE;
    if (layout.total)
        channels << MeasureChannel_Total;
    return channels;
}

QVector<quint8>
currentChannels(const OqtCommunication::IOqtRecordingConfigurationData& configuration)
{
    QVector<quint8> currents;
    // Only the clamps decide: the norm the recording was made for (the frame's mode byte) does
    // not take its currents away.
    if (configuration.clampsI1() == 0)
        return currents;
    for (quint8 channel : mainsChannels(configuration)) {
        if (isCurrentChannel(channel))
            currents << channel;
    }
    return currents;
}

} // namespace Vtl15
