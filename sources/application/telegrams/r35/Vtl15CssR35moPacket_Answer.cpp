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
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    return R35FrameSequence::write(
        record()->count(), [this](int index) -> Vtl15Itg* { return record()->at(index); },
        R35FrameSequence::Direction::Answer, output);
}

Status Vtl15CssR35moPacket_Answer::deserialize(const QByteArray& input)
{
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    return R35FrameSequence::read(
        record()->count(), [this](int index) -> Vtl15Itg* { return record()->at(index); },
        R35FrameSequence::Direction::Answer, input, false);
}

} // namespace Vtl15
