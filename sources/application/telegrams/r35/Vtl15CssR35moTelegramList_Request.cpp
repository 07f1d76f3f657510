#include "Vtl15CssR35moTelegramList_Request.h"

#include "R35FrameSequence.h"
#include "Vtl15CmoR35TelegramList.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

Vtl15CssR35moTelegramList_Request::Vtl15CssR35moTelegramList_Request(
    Vtl15CmoR35TelegramList* record)
    : Vtl15IssR35moTelegramList(record)
{
}

Vtl15CssR35moTelegramList_Request::~Vtl15CssR35moTelegramList_Request() = default;

Status Vtl15CssR35moTelegramList_Request::serialize(QByteArray& output)
{
    return R35FrameSequence::writeMembers(record(), R35FrameSequence::Direction::Request, output);
}

Status Vtl15CssR35moTelegramList_Request::deserialize(const QByteArray& input)
{
    return R35FrameSequence::readMembers(record(), R35FrameSequence::Direction::Request, input,
                                         false);
}

} // namespace Vtl15
