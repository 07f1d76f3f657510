/*
 * Translates the numeric codes of voltage events, measure channels and mains types into the kinds,
 * phases and channels that the events evaluation counts by. Event sources come in triples of
 * consecutive codes, so a table of first codes plus an offset answers both the kind and the
 * polyphase question. The lookup tables are built on first use and only read afterwards. A channel
 * without a phase and a source without a kind throw, while an unknown mains type gives 255 and an
 * unmapped source stays as it is.
 */
#include "EventSourceMapping.h"

#include "Vtl15CmgMap.h"

#include <stdexcept>
#include <string>

namespace Reports {
namespace {

// The first source of each triple; the swell and the interruption follow it.
constexpr int kTripleStarts[] = {1, 17, 41, 73, 105, 137, 169, 201, 233};
// The targets in threePhaseSources lie in the triples from 105, 169 and 201, so a source that has
// been mapped there passes isPolyphaseSource.
constexpr int kPolyphaseStarts[] = {105, 169, 201, 233};
constexpr quint8 kNoChannel = 255;

const Vtl15::Vtl15CmgMap<quint8, int>& channelPhases()
{
    static const Vtl15::Vtl15CmgMap<quint8, int> table = Vtl15::Vtl15CmgMap<quint8, int>()
        << qMakePair(quint8(0), 0) << qMakePair(quint8(4), 0) << qMakePair(quint8(7), 0)
        << qMakePair(quint8(11), 0) << qMakePair(quint8(1), 1) << qMakePair(quint8(5), 1)
        << qMakePair(quint8(12), 1) << qMakePair(quint8(2), 2) << qMakePair(quint8(6), 2)
        << qMakePair(quint8(9), 2) << qMakePair(quint8(13), 2) << qMakePair(quint8(8), 3)
        << qMakePair(quint8(14), 3);
    return table;
}

// Per-phase source -> the polyphase source it counts as on a three-phase mains.
const Vtl15::Vtl15CmgMap<int, int>& threePhaseSources()
{
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(41, 105) << qMakePair(42, 106) << qMakePair(43, 107) << qMakePair(73, 201)
        << qMakePair(74, 202) << qMakePair(75, 203) << qMakePair(137, 169) << qMakePair(138, 170)
        << qMakePair(139, 171);
    return table;
}

} // namespace

int channelToPhase(quint8 channel)
{
    const auto it = channelPhases().constFind(channel);
    if (it == channelPhases().constEnd())
        throw std::runtime_error("MeasureChannel not handled in ReportsAdapter::channelToPhase: "
                                 + std::to_string(channel));
    return it.value();
}

int measureSourceToEventType(int source)
{
    // Kinds of the triple's members: dip, swell, interruption.
    constexpr int kKinds[] = {1, 0, 4};
    // Source 42 lies in the triple from 41 at offset 1 and gives kKinds[1] = 0, a swell. Source 44
    // lies in no triple and reaches the throw.
    for (int start : kTripleStarts) {
        if (source >= start && source < start + 3)
            return kKinds[source - start];
    }
    throw std::runtime_error("MeasureSource not handled in measureSourceToEventType: "
                             + std::to_string(source));
}

bool isPolyphaseSource(int source)
{
    for (int start : kPolyphaseStarts) {
        if (source >= start && source < start + 3)
            return true;
    }
    return false;
}

quint8 installationChannel(quint8 mainsType)
{
    if (mainsType == 1 || mainsType == 14)
        return 7;
    if ((mainsType >= 2 && mainsType <= 12) || mainsType == 15 || mainsType == 16)
        return 14;
    return kNoChannel;
}

int mappedEventSource(int source, quint8 mainsType)
{
    // The second argument of value() is the fallback, so a source without an entry comes back
    // unchanged. Source 41 becomes 105 on mains type 3 but stays 41 on type 2.
    return mainsType > 2 ? threePhaseSources().value(source, source) : source;
}

const QVector<int>& voltageEventSources()
{
    // The member is the outer loop, which groups the list by kind: 1, 17, 41 up to 233, then 2,
    // 18, 42 and so on.
    static const QVector<int> sources = [] {
        QVector<int> list;
        for (int member = 0; member < 3; ++member) {
            for (int start : kTripleStarts)
                list << start + member;
        }
        return list;
    }();
    return sources;
}

} // namespace Reports
