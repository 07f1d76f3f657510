/*
 * Turns each link's byte stream into analyzer calls, one per completed frame, and returns the
 * replies in frame order. Partial frames stay separate per link, while the analyzer and counter
 * are shared.
 */
#include "SimR35Peer.h"

#include "SimR35Analyzer.h"
#include "SimTelegramCounter.h"

namespace Vtl {

SimR35Peer::SimR35Peer(SimR35Analyzer* analyzer, SimTelegramCounter* counter)
    : m_analyzer(analyzer)
    , m_counter(counter)
{
}

SimR35Peer::~SimR35Peer() = default;

std::vector<SimReply> SimR35Peer::receive(int link, const QByteArray& bytes)
{
    // The first bytes from a link create its splitter; gap() uses find so that it creates none.
    SimR35FrameSplitter& splitter = m_splitters[link];
    std::vector<SimReply> replies;
    const QList<QByteArray> frames = splitter.feed(bytes);
    countGarbled(splitter);
    for (const QByteArray& frame : frames)
        replies.push_back(m_analyzer->handle(link, frame));
    return replies;
}

void SimR35Peer::gap(int link)
{
    auto it = m_splitters.find(link);
    if (it != m_splitters.end() && it->second.gap())
        countGarbled(it->second);
}

void SimR35Peer::linkLost(int link)
{
    // Bytes of a begun frame vanish here without being counted as garbled.
    m_splitters.erase(link);
    m_analyzer->linkLost(link);
}

void SimR35Peer::countGarbled(SimR35FrameSplitter& splitter)
{
    // One count per stretch of bytes that made no frame, not per byte.
    if (splitter.takeGarbledBytes() > 0 && m_counter != nullptr)
        m_counter->countGarbled();
}

} // namespace Vtl
