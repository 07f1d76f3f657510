#include "Vtl15CssR35moPacket_Answer.h"

#include "R35FrameSequence.h"
#include "Vtl15CmoR35Packet.h"
#include "Vtl15CtoR35Transport.h"

namespace Vtl15 {

Vtl15CssR35moPacket_Answer::Vtl15CssR35moPacket_Answer(Vtl15CmoR35Packet* record)
    : Vtl15IssR35moPacket(record)
{
}

Vtl15CssR35moPacket_Answer::~Vtl15CssR35moPacket_Answer() = default;

Status Vtl15CssR35moPacket_Answer::serialize(QByteArray& output)
{
    return R35FrameSequence::writeMembers(record(), R35FrameSequence::Direction::Answer, output);
}

Status Vtl15CssR35moPacket_Answer::deserialize(const QByteArray& input)
{
    return R35FrameSequence::readMembers(record(), R35FrameSequence::Direction::Answer, input,
                                         false);
}

} // namespace Vtl15
