#pragma once

#include "SimReply.h"

#include <QtCore/QByteArray>

#include <vector>

namespace Vtl {

// The protocol side of a simulated analyzer behind one or more links: takes the bytes a link
// received and gives the replies to send, in order. A link has an id of its own; the peer keeps
// a byte buffer per link. Called on the thread of the links.
class SimPeer
{
public:
    virtual ~SimPeer();

    virtual std::vector<SimReply> receive(int link, const QByteArray& bytes) = 0;
    // The link saw no byte for a while with a frame begun: the begun frame is dropped.
    virtual void gap(int link) = 0;
    // The link went away.
    virtual void linkLost(int link) = 0;
};

} // namespace Vtl
