#include "Vtl15CssR35moPacket_Request.h"

#include "R35FrameSequence.h"
#include "Vtl15CmoR35Packet.h"
#include "Vtl15CtoR35Transport.h"

namespace Vtl15 {

Vtl15CssR35moPacket_Request::Vtl15CssR35moPacket_Request(Vtl15CmoR35Packet* record)
    : Vtl15IssR35moPacket(record)
{
}

Vtl15CssR35moPacket_Request::~Vtl15CssR35moPacket_Request() = default;

Status Vtl15CssR35moPacket_Request::serialize(QByteArray& output)
{
    return R35FrameSequence::writeMembers(record(), R35FrameSequence::Direction::Request, output);
}

Status Vtl15CssR35moPacket_Request::deserialize(const QByteArray& input)
{
    return R35FrameSequence::readMembers(record(), R35FrameSequence::Direction::Request, input,
                                         false);
}

} // namespace Vtl15
