#pragma once

#include "SimPeer.h"
#include "SimR35FrameSplitter.h"

#include <map>

namespace Vtl {

class SimR35Analyzer;
class SimTelegramCounter;

// An R35-family analyzer behind links: one frame splitter per link in front of the shared
// analyzer.
class SimR35Peer final : public SimPeer
{
public:
    // analyzer and counter (may be null) must outlive the peer.
    SimR35Peer(SimR35Analyzer* analyzer, SimTelegramCounter* counter);
    ~SimR35Peer() override;

    std::vector<SimReply> receive(int link, const QByteArray& bytes) override;
    void gap(int link) override;
    void linkLost(int link) override;

private:
    void countGarbled(SimR35FrameSplitter& splitter);

    SimR35Analyzer* m_analyzer = nullptr;
    SimTelegramCounter* m_counter = nullptr;
    std::map<int, SimR35FrameSplitter> m_splitters;
};

} // namespace Vtl
