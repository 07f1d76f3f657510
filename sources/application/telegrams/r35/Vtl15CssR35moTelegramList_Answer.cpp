#include "Vtl15CssR35moTelegramList_Answer.h"

#include "R35FrameSequence.h"
#include "Vtl15CmoR35TelegramList.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

Vtl15CssR35moTelegramList_Answer::Vtl15CssR35moTelegramList_Answer(Vtl15CmoR35TelegramList* record)
    : Vtl15IssR35moTelegramList(record)
{
}

Vtl15CssR35moTelegramList_Answer::~Vtl15CssR35moTelegramList_Answer() = default;

Status Vtl15CssR35moTelegramList_Answer::serialize(QByteArray& output)
{
    return R35FrameSequence::writeMembers(record(), R35FrameSequence::Direction::Answer, output);
}

Status Vtl15CssR35moTelegramList_Answer::deserialize(const QByteArray& input)
{
    return R35FrameSequence::readMembers(record(), R35FrameSequence::Direction::Answer, input,
                                         true);
}

} // namespace Vtl15
